// The canvas: a cached picture of the drawing, the drag overlay over it, and the mouse.
#include "DrawingCanvas.h"

#include "CanvasBackground.h"
#include "CanvasPicture.h"
#include "EntityPicker.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDoubleClickEdit.h>
#include <bvad/BvEdJig.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdView.h>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

using Kind = BvEdInputEvent::Kind;

// Half the side of the pick box, and how far the button must move before a pick becomes a
// selection window, in pixels.
constexpr double kPickBoxPixels = 3.0;
constexpr int kWindowThreshold = 4;
// One notch of the wheel zooms by this factor; the zoom stays within these bounds.
constexpr double kWheelStep = 1.2;
constexpr double kWheelNotch = 120.0;
constexpr double kSmallestZoom = 1e-9;
constexpr double kLargestZoom = 1e9;
// While the wheel turns, the picture is scaled; it is made again once the wheel has rested
// this long.
constexpr int kZoomSettleMs = 150;
const QColor kInsideWindow(0, 120, 215);
const QColor kCrossingWindow(0, 160, 60);
constexpr int kWindowFillAlpha = 40;

DrawingCanvas* dragCanvas = nullptr;

BvDbDatabase* currentDatabase() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  return document != nullptr ? document->database() : nullptr;
}

// The pick-first set, and what "Select objects:" has gathered so far.
std::vector<BvDbObjectId> highlightedIds() {
  std::vector<BvDbObjectId> ids;
  for (const BvArray<BvDbObjectId>& set : {bvedPickfirstIds(), bvedObjectsBeingSelected()})
    for (int i = 0; i < set.length(); ++i)
      ids.push_back(set[i]);
  return ids;
}

bool sameView(const BvGiScreenView& a, const BvGiScreenView& b) {
  return a.center == b.center && a.pixelsPerUnit == b.pixelsPerUnit && a.width == b.width &&
         a.height == b.height;
}

}  // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent)
    : QWidget(parent), modelBackground_(CanvasBackgroundSetting()) {
  setObjectName(QStringLiteral("drawingCanvas"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
  setCursor(Qt::CrossCursor);
  settle_.setSingleShot(true);
  settle_.setInterval(kZoomSettleMs);
  connect(&settle_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  dragCanvas = this;
  bvedSetDragRedraw(&DrawingCanvas::showDragged);
}

DrawingCanvas::~DrawingCanvas() {
  bvedSetDragRedraw(nullptr);
  dragCanvas = nullptr;
}

BvGiScreenView DrawingCanvas::screenView() const {
  const BvEdView& view = BvEdView::current();
  return {view.viewCenter(), view.pixelsPerUnit(), std::max(1, width()), std::max(1, height())};
}

void DrawingCanvas::setModelBackground(BvGiBackground background) {
  modelBackground_ = background;
  drawingChanged();
}

void DrawingCanvas::drawingChanged() {
  pictureDirty_ = true;
  update();
}

void DrawingCanvas::refresh() {
  BvDbDatabase* database = currentDatabase();
  if (database == nullptr) {
    shownDatabase_ = nullptr;
  } else if (database != shownDatabase_ || database->currentSpaceId() != shownSpace_) {
    shownDatabase_ = database;
    shownSpace_ = database->currentSpaceId();
    zoomToSpace(*database);
  }
  if (bvedInputContext() != BvEdInputContext::kDrag && !overlay_.isEmpty())
    overlay_.clear();
  update();
}

void DrawingCanvas::zoomToSpace(BvDbDatabase& database) {
  const BvGiScreenView fitted = bvgiFitView(bvgiSpaceFrame(database), width(), height());
  BvEdView::current().setViewCenter(fitted.center);
  BvEdView::current().setPixelsPerUnit(fitted.pixelsPerUnit);
}

bool DrawingCanvas::pictureIsCurrent(BvDbDatabase* database, const BvGiScreenView& view,
                                     const std::vector<BvDbObjectId>& highlighted) const {
  return !pictureDirty_ && picture_.size() == size() && database == pictureDatabase_ &&
         (database == nullptr || database->currentSpaceId() == pictureSpace_) &&
         sameView(view, pictureView_) && highlighted == pictureHighlight_;
}

void DrawingCanvas::paintEvent(QPaintEvent* event) {
  BvDbDatabase* database = currentDatabase();
  const BvGiScreenView view = screenView();
  std::vector<BvDbObjectId> highlighted = highlightedIds();
  const bool current = pictureIsCurrent(database, view, highlighted);
  QPainter painter(this);
  if (!current && viewMoving()) {
    paintMovedPicture(painter, view);
  } else {
    if (!current) {
      picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
      paintCanvasPicture(picture_, database, view, highlighted, modelBackground_);
      pictureDirty_ = false;
      pictureDatabase_ = database;
      pictureSpace_ = database != nullptr ? database->currentSpaceId() : BvDbObjectId::kNull;
      pictureView_ = view;
      pictureHighlight_ = std::move(highlighted);
    }
    painter.drawImage(event->rect(), picture_, event->rect());
  }
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  overlay_.paint(painter);
  if (!windowRectangle_.isNull()) {
    const QColor edge = windowCrossing_ ? kCrossingWindow : kInsideWindow;
    const QPen pen(edge, 1.0, windowCrossing_ ? Qt::DashLine : Qt::SolidLine);
    QColor fill = edge;
    fill.setAlpha(kWindowFillAlpha);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRect(windowRectangle_);
  }
}

bool DrawingCanvas::viewMoving() const {
  return !pictureDirty_ && !picture_.isNull() && (gesture_ == Gesture::kPan || settle_.isActive());
}

// The picture made at the view before, moved and scaled to where the view has gone; what it
// does not cover is what surrounds the space.
void DrawingCanvas::paintMovedPicture(QPainter& painter, const BvGiScreenView& view) const {
  if (BvDbDatabase* database = currentDatabase(); database != nullptr)
    painter.fillRect(rect(), bvgiSurroundColor(*database, modelBackground_));
  const QRectF target(
      view.toDevice(pictureView_.toWorld(QPointF(0, 0))),
      view.toDevice(pictureView_.toWorld(QPointF(picture_.width(), picture_.height()))));
  painter.drawImage(target, picture_);
}

// The drawing stays where it is on the screen: the view keeps the world point at the canvas's
// top left corner, so a dock that opens beside the canvas does not move what the user aims at.
void DrawingCanvas::resizeEvent(QResizeEvent* event) {
  BvEdView& view = BvEdView::current();
  if (const QSize before = event->oldSize(); before.isValid() && !before.isEmpty()) {
    const QSize grown = event->size() - before;
    const BvGePoint3d center = view.viewCenter();
    view.setViewCenter({center.x + grown.width() / 2.0 / view.pixelsPerUnit(),
                        center.y - grown.height() / 2.0 / view.pixelsPerUnit(), center.z});
  }
  view.setScreenSize(width(), height());
  pictureDirty_ = true;
}

void DrawingCanvas::showDragged(const BvDbEntity& entity) {
  if (DrawingCanvas* canvas = dragCanvas; canvas != nullptr)
    canvas->update(canvas->placeDragged(entity));
}

QRect DrawingCanvas::placeDragged(const BvDbEntity& entity) {
  const BvGiScreenView view = screenView();
  std::optional<QLineF> rubberBand;
  if (const std::optional<BvGePoint3d> base = bvedDragRubberBandBase())
    rubberBand = QLineF(view.toDevice(*base), view.toDevice(lastSample_));
  BvDbDatabase* database = currentDatabase();
  const BvGiBackground background =
      database != nullptr ? bvgiSpaceBackground(*database, modelBackground_) : modelBackground_;
  return overlay_.show(entity, view, background, rubberBand);
}

void DrawingCanvas::queueMouse(Kind kind, const QPoint& at) {
  lastSample_ = screenView().toWorld(at);
  bvedQueueInput(BvEdInputEvent::makeMouse(kind, lastSample_));
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && panKey_)) {
    gesture_ = Gesture::kPan;
    lastPan_ = at;
    return;
  }
  if (event->button() == Qt::RightButton) {
    bvedQueueInput(BvEdInputEvent::makeEnter());
    return;
  }
  if (event->button() != Qt::LeftButton)
    return;
  const BvEdInputContext context = bvedInputContext();
  if (context == BvEdInputContext::kDrag || context == BvEdInputContext::kPrompt) {
    gesture_ = Gesture::kButtons;
    queueMouse(Kind::MousePress, at);
    return;
  }
  gesture_ = Gesture::kPick;
  gestureStart_ = at;
}

// At the command prompt, a double-click with the left button hands the entity under the cursor
// to the host's double-click protocol (its class's handler: a note's viewer, text editing).
// Anywhere else the second press of a double-click is a press like the first.
void DrawingCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || panKey_ ||
      bvedInputContext() != BvEdInputContext::kCommand ||
      !BvEdView::current().commandNames().empty())
    return mousePressEvent(event);
  // The release that follows ends nothing.
  gesture_ = Gesture::kNone;
  BvDbDatabase* database = currentDatabase();
  if (database == nullptr)
    return;
  const BvGiScreenView view = screenView();
  const BvGePoint3d at = view.toWorld(event->position().toPoint());
  const std::optional<BvDbHandle> picked =
      pickEntity(*database, at, kPickBoxPixels / view.pixelsPerUnit, view.pixelsPerUnit);
  BvDbObjectId id;
  if (picked && database->getBvDbObjectId(id, false, *picked) == Bvad::eOk)
    static_cast<void>(bvedDoubleClickEntity(id, at));
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit cursorMoved(screenView().toWorld(at));
  switch (gesture_) {
    case Gesture::kPan: {
      BvEdView& view = BvEdView::current();
      const QPoint moved = at - lastPan_;
      const BvGePoint3d center = view.viewCenter();
      view.setViewCenter({center.x - moved.x() / view.pixelsPerUnit(),
                          center.y + moved.y() / view.pixelsPerUnit(), center.z});
      lastPan_ = at;
      update();
      return;
    }
    case Gesture::kPick:
      if ((at - gestureStart_).manhattanLength() >= kWindowThreshold) {
        gesture_ = Gesture::kWindow;
        updateWindowRectangle(at);
      }
      return;
    case Gesture::kWindow: updateWindowRectangle(at); return;
    case Gesture::kNone:
    case Gesture::kButtons:
      if (bvedInputContext() == BvEdInputContext::kDrag)
        queueMouse(Kind::MouseMove, at);
      return;
  }
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Gesture gesture = std::exchange(gesture_, Gesture::kNone);
  switch (gesture) {
    case Gesture::kButtons:
      if (event->button() == Qt::LeftButton)
        queueMouse(Kind::MouseRelease, at);
      return;
    case Gesture::kPick: finishPick(at, false); return;
    case Gesture::kWindow: finishPick(at, true); return;
    case Gesture::kPan:  // the view has come to rest: the picture is made there
      settle_.stop();
      update();
      return;
    case Gesture::kNone: return;
  }
}

void DrawingCanvas::updateWindowRectangle(const QPoint& at) {
  const QRect before = windowRectangle_;
  windowRectangle_ = QRect(gestureStart_, at).normalized();
  windowCrossing_ = at.x() < gestureStart_.x();
  update(before.united(windowRectangle_).adjusted(-2, -2, 2, 2));
}

// A click picks the entity under the cursor; a window selects what it holds or crosses.
void DrawingCanvas::finishPick(const QPoint& at, bool window) {
  update(windowRectangle_.adjusted(-2, -2, 2, 2));
  windowRectangle_ = QRect();
  BvDbDatabase* database = currentDatabase();
  if (database == nullptr)
    return;
  const BvGiScreenView view = screenView();
  std::vector<BvDbHandle> handles;
  if (window) {
    const BvDbExtents area(view.toWorld(gestureStart_), view.toWorld(at));
    const WindowSelection mode =
        windowCrossing_ ? WindowSelection::kCrossing : WindowSelection::kInside;
    handles = selectWindow(*database, area, mode, view.pixelsPerUnit);
  } else if (const std::optional<BvDbHandle> picked =
                 pickEntity(*database, view.toWorld(at), kPickBoxPixels / view.pixelsPerUnit,
                            view.pixelsPerUnit)) {
    handles.push_back(*picked);
  }
  if (!handles.empty())
    bvedQueueInput(BvEdInputEvent::makeSelection(std::move(handles)));
}

void DrawingCanvas::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / kWheelNotch;
  if (notches != 0.0)
    zoomAbout(event->position().toPoint(), std::pow(kWheelStep, notches));
  event->accept();
}

// The world point under the cursor stays where it is.
void DrawingCanvas::zoomAbout(const QPoint& at, double factor) {
  BvEdView& view = BvEdView::current();
  const BvGiScreenView before = screenView();
  const double zoom = std::clamp(before.pixelsPerUnit * factor, kSmallestZoom, kLargestZoom);
  const BvGePoint3d fixed = before.toWorld(at);
  view.setPixelsPerUnit(zoom);
  view.setViewCenter({fixed.x - (at.x() - before.width / 2.0) / zoom,
                      fixed.y + (at.y() - before.height / 2.0) / zoom, before.center.z});
  settle_.start();
  update();
}

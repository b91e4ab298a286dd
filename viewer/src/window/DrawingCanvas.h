// The canvas: the current space of the current drawing at the editor's view, the mouse as the
// editor's input, wheel zoom and panning.
#pragma once

#include "DragOverlay.h"

#include <bvad/BvDbObjectId.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvGiScreen.h>

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class BvDbDatabase;
class BvDbEntity;
class QPainter;

class DrawingCanvas : public QWidget {
  Q_OBJECT

public:
  explicit DrawingCanvas(QWidget* parent = nullptr);
  ~DrawingCanvas() override;
  DrawingCanvas(const DrawingCanvas&) = delete;
  DrawingCanvas& operator=(const DrawingCanvas&) = delete;

  // The view the canvas shows: the editor's centre and zoom at the canvas's size.
  [[nodiscard]] BvGiScreenView screenView() const;

  // The drawing changed: the picture is made again at the next paint.
  void drawingChanged();
  // Follows the editor: a new space is shown whole, the overlay of a drag that ended goes.
  void refresh();
  // While Space is held, the left button pans.
  void setPanKey(bool held) { panKey_ = held; }
  // What model space is shown on (layouts are always on their white sheet); the picture is made
  // again.
  void setModelBackground(BvGiBackground background);
  [[nodiscard]] BvGiBackground modelBackground() const { return modelBackground_; }
  // The jig's entity at the sample just taken, drawn over the cached picture (with the rubber
  // band when the jig asked for one); answers the part of the canvas to repaint.
  QRect placeDragged(const BvDbEntity& entity);

signals:
  // The cursor is at world over the canvas.
  void cursorMoved(const BvGePoint3d& world);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  enum class Gesture { kNone, kButtons, kPick, kWindow, kPan };

  static void showDragged(const BvDbEntity& entity);
  void queueMouse(BvEdInputEvent::Kind kind, const QPoint& at);
  void finishPick(const QPoint& at, bool window);
  void updateWindowRectangle(const QPoint& at);
  void zoomAbout(const QPoint& at, double factor);
  void zoomToSpace(BvDbDatabase& database);
  bool pictureIsCurrent(BvDbDatabase* database, const BvGiScreenView& view,
                        const std::vector<BvDbObjectId>& highlighted) const;
  // While a pan or a wheel zoom goes on, the picture is moved rather than made again.
  bool viewMoving() const;
  void paintMovedPicture(QPainter& painter, const BvGiScreenView& view) const;

  BvGiBackground modelBackground_;
  QImage picture_;
  bool pictureDirty_ = true;
  // What the picture shows.
  const BvDbDatabase* pictureDatabase_ = nullptr;
  BvDbObjectId pictureSpace_;
  BvGiScreenView pictureView_;
  std::vector<BvDbObjectId> pictureHighlight_;
  // The space last shown: another one is first shown whole.
  const BvDbDatabase* shownDatabase_ = nullptr;
  BvDbObjectId shownSpace_;

  DragOverlay overlay_;
  BvGePoint3d lastSample_;
  Gesture gesture_ = Gesture::kNone;
  QPoint gestureStart_;
  QPoint lastPan_;
  // The selection window being dragged; dragged to the left, it selects by crossing.
  QRect windowRectangle_;
  bool windowCrossing_ = false;
  bool panKey_ = false;
  QTimer settle_;
};

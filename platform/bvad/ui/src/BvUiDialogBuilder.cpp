// Turns a dialog template into the widgets of a dialog window.
#include "BvUiDialogBuilder.h"

#include "BvUiElidedLabel.h"
#include "BvUiMediaPlayerWidget.h"
#include "BvUiQt.h"
#include "BvUiTextEdit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

// Makes one widget per template item, places it in pixels measured from the template font, and
// ties its Qt signals to the caller's callbacks with the control id added. bvuiBuildDialog sets
// the font first, because the window size and the item rectangles are both computed from it; then
// it applies the window style and passes each item to makeControl, which picks a maker by control
// class. Style bits drive the Qt properties. The widgets are children of the window, so Qt deletes
// them with it, and the pointers in the returned struct are valid only that long.
constexpr int kDefaultFontPoints = 8;

// True when at least one bit of flag is set; a flag made of several bits would match on one of
// them.
bool has(std::uint32_t style, std::uint32_t flag) { return (style & flag) != 0; }

// Dialog units of the template font: a quarter of the average character width across,
// an eighth of the character height down.
class DialogUnits {
public:
  // The average is taken over the 52 upper and lower case letters: an advance of 312 pixels gives
  // 312 / 52 = 6.
  explicit DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    averageWidth_ = metrics.horizontalAdvance(alphabet) / alphabet.size();
    height_ = metrics.height();
  }
  // The product is a double, so nothing is cut off before rounding: with an average width of 6, 50
  // units give 50 * 6 / 4 = 75 pixels.
  int x(int units) const { return qRound(units * averageWidth_ / 4.0); }
  int y(int units) const { return qRound(units * height_ / 8.0); }
  // Position and size are rounded separately, so an edge can be a pixel off: at width 6, x 1 and
  // width 1 become 2 and 2, ending at 4, while x(2) is 3.
  QRect rect(const BvUiDialogRect& r) const {
    return QRect(x(r.x), y(r.y), x(r.width), y(r.height));
  }

private:
  double averageWidth_ = 0;
  double height_ = 0;
};

// A multi-line edit without want-return hands Return to the dialog, as a dialog's edit does.
class ReturnToDialog : public QObject {
public:
  // As a child of the dialog the filter dies with it, which keeps dialog_ valid for as long as the
  // filter lives.
  explicit ReturnToDialog(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Other keys go on to the edit unchanged; the keypad's Enter counts as Return.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
      return false;
    // The dialog gets its own event, modifiers included, and handles it before sendEvent returns.
    // The original is swallowed whatever the dialog does with the copy, so the edit never inserts
    // a line break for it.
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(&dialog_, &copy);
    return true;
  }

private:
  QDialog& dialog_;
};

// The style alone decides: a bar is shown even when the text fits, and without the flag it stays
// hidden even when the text overflows.
Qt::ScrollBarPolicy scrollPolicy(std::uint32_t style, std::uint32_t flag) {
  return has(style, flag) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

// The single-line branch looks at the read-only and border bits only; scroll, wrap and want-return
// styles matter just for multi-line boxes.
QWidget* makeEdit(const BvUiDialogItem& item, QDialog& window) {
  if (!has(item.style, BvUiItemStyle::MultiLine)) {
    auto* line = new QLineEdit(bvui::toQString(item.text), &window);
    line->setReadOnly(has(item.style, BvUiItemStyle::ReadOnly));
    line->setFrame(has(item.style, BvUiItemStyle::Border));
    return line;
  }
  auto* edit = new BvUiTextEdit(&window);
  edit->setText(bvui::fromCrLf(bvui::toQString(item.text)));
  edit->setReadOnly(has(item.style, BvUiItemStyle::ReadOnly));
  // Otherwise Tab would be typed into the text and the keyboard could not move on to the next
  // control.
  edit->setTabChangesFocus(true);
  edit->setLineWrapMode(has(item.style, BvUiItemStyle::AutoHScroll) ? QPlainTextEdit::NoWrap
                                                                    : QPlainTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy(scrollPolicy(item.style, BvUiItemStyle::VScroll));
  edit->setHorizontalScrollBarPolicy(scrollPolicy(item.style, BvUiItemStyle::HScroll));
  if (!has(item.style, BvUiItemStyle::Border))
    edit->setFrameShape(QFrame::NoFrame);
  if (!has(item.style, BvUiItemStyle::WantReturn))
    edit->installEventFilter(new ReturnToDialog(window));
  return edit;
}

QWidget* makeButton(const BvUiDialogItem& item, QDialog& window,
                    const std::function<void(int)>& onButton) {
  auto* button = new QPushButton(bvui::toQString(item.text), &window);
  // Only a default push button answers Return; Qt would otherwise make every dialog button one.
  button->setAutoDefault(false);
  button->setDefault(has(item.style, BvUiItemStyle::DefaultButton));
  const int id = item.id;
  // The lambda copies the callback and the id, because the caller's events object may be gone by
  // the time of a click. onButton must be set: it is called without a test for an empty function.
  QObject::connect(button, &QPushButton::clicked, &window, [onButton, id] { onButton(id); });
  return button;
}

QWidget* makeStatic(const BvUiDialogItem& item, QDialog& window) {
  const QString text = bvui::toQString(item.text);
  QLabel* label = has(item.style, BvUiItemStyle::WordEllipsis) ? new BvUiElidedLabel(text, &window)
                                                               : new QLabel(text, &window);
  // Text is either shortened or wrapped at the label's width, never both.
  label->setWordWrap(!has(item.style, BvUiItemStyle::WordEllipsis));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (has(item.style, BvUiItemStyle::Border))
    label->setFrameShape(QFrame::Box);
  return label;
}

// A double-click on a list view's empty space, which QListWidget does not report.
class EmptySpaceDoubleClick : public QObject {
public:
  EmptySpaceDoubleClick(QListWidget& list, std::function<void()> onEmpty)
      : QObject(&list), list_(list), onEmpty_(std::move(onEmpty)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sits on the viewport, whose coordinates itemAt expects, so the event position
    // needs no mapping.
    if (event->type() == QEvent::MouseButtonDblClick &&
        list_.itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr)
      onEmpty_();
    // The event goes on to the list in both cases, so a double-click on an item still raises
    // itemDoubleClicked.
    return QObject::eventFilter(watched, event);
  }

private:
  QListWidget& list_;
  std::function<void()> onEmpty_;
};

QWidget* makeListView(const BvUiDialogItem& item, QDialog& window,
                      const BvUiControlEvents& events) {
  auto* list = new QListWidget(&window);
  const int id = item.id;
  // The signal also comes when the selection becomes empty; that is not reported. With several
  // items selected, only the front one of selectedItems() is passed on.
  QObject::connect(list, &QListWidget::itemSelectionChanged, &window, [list, id, events] {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (!selected.isEmpty() && events.onListSelect)
      events.onListSelect(id, list->row(selected.front()));
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, &window,
                   [list, id, events](QListWidgetItem* clicked) {
                     if (events.onListDoubleClick)
                       events.onListDoubleClick(id, list->row(clicked));
                   });
  // A scroll area's mouse events go to its viewport, so a filter on the list itself would miss
  // them. Here -1 stands for "no item".
  list->viewport()->installEventFilter(new EmptySpaceDoubleClick(*list, [id, events] {
    if (events.onListDoubleClick)
      events.onListDoubleClick(id, -1);
  }));
  if (has(item.style, BvUiItemStyle::IconMode)) {
    list->setViewMode(QListView::IconMode);
    // Icon mode lets the user drag items about by default; this pins them to the layout.
    list->setMovement(QListView::Static);
    if (has(item.style, BvUiItemStyle::AlignLeft))
      list->setFlow(QListView::LeftToRight);
  }
  list->setSelectionMode(has(item.style, BvUiItemStyle::SingleSelection)
                             ? QAbstractItemView::SingleSelection
                             : QAbstractItemView::ExtendedSelection);
  if (!has(item.style, BvUiItemStyle::Border))
    list->setFrameShape(QFrame::NoFrame);
  return list;
}

QWidget* makeProgress(QDialog& window) {
  auto* bar = new QProgressBar(&window);
  bar->setTextVisible(false);
  return bar;
}

// A bare frame that holds the item's place and can be found by its id.
QWidget* makeCustom(const BvUiDialogItem& item, QDialog& window) {
  auto* frame = new QFrame(&window);
  if (has(item.style, BvUiItemStyle::Border))
    frame->setFrameShape(QFrame::Box);
  return frame;
}

QWidget* makePlayer(const BvUiDialogTemplate& dialogTemplate, const BvUiDialogItem& item,
                    QDialog& window, const BvUiControlEvents& events) {
  // An item without an entry under its id gets default-constructed properties.
  const auto found = dialogTemplate.playerProperties.find(item.id);
  const BvUiMediaPlayerProperties properties =
      found != dialogTemplate.playerProperties.end() ? found->second : BvUiMediaPlayerProperties();
  const int id = item.id;
  return new BvUiMediaPlayerWidget(properties, &window, [id, events](int state) {
    if (events.onPlayState)
      events.onPlayState(id, state);
  });
}

QWidget* makeControl(const BvUiDialogTemplate& dialogTemplate, const BvUiDialogItem& item,
                     QDialog& window, const BvUiControlEvents& events) {
  switch (item.controlClass) {
    case BvUiControlClass::Edit: return makeEdit(item, window);
    case BvUiControlClass::Button: return makeButton(item, window, events.onButton);
    case BvUiControlClass::Static: return makeStatic(item, window);
    case BvUiControlClass::ListView: return makeListView(item, window, events);
    case BvUiControlClass::Progress: return makeProgress(window);
    case BvUiControlClass::Custom: return makeCustom(item, window);
    case BvUiControlClass::MediaPlayer: return makePlayer(dialogTemplate, item, window, events);
  }
  // Reached only for a value outside the cases above; the frame keeps the result non-null, which
  // bvuiBuildDialog relies on when it sets the geometry.
  return makeCustom(item, window);
}

void applyWindowStyle(const BvUiDialogTemplate& dialogTemplate, QDialog& window, QSize clientSize) {
  // CustomizeWindowHint drops Qt's default title bar parts, so only those added below are asked
  // for.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (has(dialogTemplate.style, BvUiDialogStyle::Caption))
    flags |= Qt::WindowTitleHint;
  else
    flags |= Qt::FramelessWindowHint;
  if (has(dialogTemplate.style, BvUiDialogStyle::SystemMenu))
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (has(dialogTemplate.style, BvUiDialogStyle::MaximizeBox))
    flags |= Qt::WindowMaximizeButtonHint;
  // Changing the flags hides a window that is already visible, so this belongs before it is shown.
  window.setWindowFlags(flags);
  window.setWindowTitle(bvui::toQString(dialogTemplate.caption));
  // With a sizing border the template size is both the starting size and the smallest one; without
  // it the size is fixed.
  if (has(dialogTemplate.style, BvUiDialogStyle::SizingBorder)) {
    window.setMinimumSize(clientSize);
    window.resize(clientSize);
  } else {
    window.setFixedSize(clientSize);
  }
  // For a 400 by 300 client area on an available area of 1920 by 1040 at the origin, the centre
  // (959, 519) less (200, 150) gives (759, 369).
  if (has(dialogTemplate.style, BvUiDialogStyle::CenterOnScreen) && window.screen() != nullptr) {
    const QPoint halfSize(clientSize.width() / 2, clientSize.height() / 2);
    window.move(window.screen()->availableGeometry().center() - halfSize);
  }
}

}  // namespace

BvUiBuiltControls bvuiBuildDialog(const BvUiDialogTemplate& dialogTemplate, QDialog& window,
                                  const BvUiControlEvents& events) {
  // Zero or negative points fall back to the default; an empty face keeps the window's own family.
  const int points = dialogTemplate.fontPoints > 0 ? dialogTemplate.fontPoints : kDefaultFontPoints;
  QFont font = window.font();
  if (!dialogTemplate.fontFace.empty())
    font.setFamily(bvui::toQString(dialogTemplate.fontFace));
  font.setPointSize(points);
  window.setFont(font);
  const DialogUnits units(font);
  applyWindowStyle(dialogTemplate, window,
                   QSize(units.x(dialogTemplate.rect.width), units.y(dialogTemplate.rect.height)));

  BvUiBuiltControls built;
  // Template order matters: Qt's tab order follows creation order, and the first matching item
  // becomes firstTabStop or firstEdit.
  for (const BvUiDialogItem& item : dialogTemplate.items) {
    QWidget* control = makeControl(dialogTemplate, item, window, events);
    control->setGeometry(units.rect(item.rect));
    const bool tabStop =
        item.controlClass != BvUiControlClass::Static && (item.style & BvUiItemStyle::TabStop) != 0;
    // A control without the tab stop style can still be focused by a click; statics keep Qt's own
    // policy and never count as tab stops.
    if (item.controlClass != BvUiControlClass::Static)
      control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (tabStop && built.firstTabStop == nullptr)
      built.firstTabStop = control;
    if (item.controlClass == BvUiControlClass::Edit && built.firstEdit == nullptr)
      built.firstEdit = control;
    if (item.controlClass == BvUiControlClass::Edit && !has(item.style, BvUiItemStyle::ReadOnly))
      ++built.editableBoxes;
    // With a repeated id emplace keeps the first control; a later one is still built and shown,
    // but cannot be looked up.
    if (item.id != BVUI_NO_CONTROL_ID)
      built.byId.emplace(item.id, control);
  }
  return built;
}

// Feeds the automation source's actions to a running dialog. Each action runs from a zero timer
// inside the modal loop, so the dialog's own handlers run as they would for a user.
#include "BvUiDialogActionPump.h"

#include <bvad/BvUiControls.h>
#include <bvad/BvUiMediaPlayer.h>

#include "BvUiDialogRun.h"
#include "BvUiMediaPlayerWidget.h"
#include "BvUiPaintedMark.h"
#include "BvUiQt.h"
#include "BvUiTextEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

constexpr int kNestedDialogWaitMs = 20;
constexpr int kEndOfMediaWaitMs = 20;
constexpr std::chrono::seconds kLongestEndOfMediaWait{5};

// Puts the text into the edit box as a user's paste over all of it would; false when the box
// refused it (longer than its limit).
bool typeInto(QWidget* edit, const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  if (auto* box = qobject_cast<BvUiTextEdit*>(edit))
    return box->replaceText(bvui::fromCrLf(text));
  CBvUiWnd wrapper;
  wrapper.Attach(edit);
  wrapper.SetWindowText(bvui::toBvString(text));
  return true;
}

}  // namespace

BvUiDialogActionPump::BvUiDialogActionPump(BvUiDialogRun& run, BvUiAutomation& automation)
    : run_(run), automation_(automation) {
  scheduleNext();
}

void BvUiDialogActionPump::scheduleNext() {
  QTimer::singleShot(0, &timerContext_, [this] { runNext(); });
}

void BvUiDialogActionPump::runNext() {
  if (run_.ended())
    return;
  // What the last action posted is handled first, as it would be before a user's next action;
  // that may run a nested dialog to its end.
  QCoreApplication::sendPostedEvents();
  if (run_.ended())
    return;
  // Actions go to the innermost dialog: this one waits while another runs inside it.
  if (QApplication::activeModalWidget() != &run_.window()) {
    QTimer::singleShot(kNestedDialogWaitMs, &timerContext_, [this] { runNext(); });
    return;
  }
  if (waitingForEndOfMedia()) {
    QTimer::singleShot(kEndOfMediaWaitMs, &timerContext_, [this] { runNext(); });
    return;
  }
  const std::optional<BvUiDialogAction> action =
      run_.asksForOneText() ? automation_.nextTextDialogAction() : automation_.nextDialogAction();
  // The source may have let the dialog run until it ended by itself.
  if (run_.ended())
    return;
  if (!action)
    return closeWithoutActions();
  perform(*action);
  if (!run_.ended())
    scheduleNext();
}

// Escape first; a dialog that refuses it gets the close box if it has one; a dialog that stays
// open after that is left to its own code (a progress dialog ends when its work is done).
void BvUiDialogActionPump::closeWithoutActions() {
  run_.report(QStringLiteral("no further action: esc"));
  sendKey(BvUiKey::Escape);
  if (run_.ended())
    return;
  if (!run_.hasCloseBox())
    return;
  run_.report(QStringLiteral("still open: close"));
  run_.window().close();
}

void BvUiDialogActionPump::perform(const BvUiDialogAction& action) {
  switch (action.kind) {
    case BvUiDialogActionKind::Ok:
      if (action.text) {
        QWidget* edit = run_.firstEdit();
        if (edit == nullptr)
          return reportError(QStringLiteral("ok: the dialog has no edit box for the text"));
        if (!typeInto(edit, *action.text))
          return;
      }
      return pressButton(IDOK);
    case BvUiDialogActionKind::Cancel: return pressButton(IDCANCEL);
    case BvUiDialogActionKind::Close:
      if (!run_.hasCloseBox())
        return reportError(QStringLiteral("close: the dialog has no close box"));
      run_.window().close();
      return;
    case BvUiDialogActionKind::Button: return pressButton(action.controlId);
    case BvUiDialogActionKind::Type:
      return replaceText(action.controlId, action.text.value_or(std::string()));
    case BvUiDialogActionKind::Key: return sendKey(action.key);
    case BvUiDialogActionKind::Shot: return saveShot(action.file);
    case BvUiDialogActionKind::Select: return selectItem(action.controlId, action.index);
    case BvUiDialogActionKind::DoubleClick: return doubleClickItem(action.controlId, action.index);
    case BvUiDialogActionKind::Resize: return resize(action.width, action.height);
    case BvUiDialogActionKind::State: return reportState();
    case BvUiDialogActionKind::Play:
    case BvUiDialogActionKind::Stop:
    case BvUiDialogActionKind::End: return controlPlayer(action.kind);
  }
}

// A button is clicked like a user would; OK and Cancel without a button go to the dialog as
// commands, as a dialog's Return and Escape handling would.
void BvUiDialogActionPump::pressButton(int controlId) {
  auto* button = qobject_cast<QAbstractButton*>(run_.control(controlId));
  if (button == nullptr) {
    if (controlId == IDOK || controlId == IDCANCEL)
      return run_.onCommand(controlId);
    return reportError(QStringLiteral("no button %1").arg(controlId));
  }
  if (!button->isEnabled() || !button->isVisible())
    return reportError(QStringLiteral("button %1 is not enabled").arg(controlId));
  button->click();
}

void BvUiDialogActionPump::replaceText(int controlId, const std::string& utf8) {
  QWidget* control = run_.control(controlId);
  if (qobject_cast<QPlainTextEdit*>(control) == nullptr &&
      qobject_cast<QLineEdit*>(control) == nullptr)
    return reportError(QStringLiteral("no edit box %1").arg(controlId));
  (void)typeInto(control, utf8);
}

void BvUiDialogActionPump::sendKey(BvUiKey key) {
  QWidget* target = run_.window().focusWidget();
  if (target == nullptr)
    target = &run_.window();
  int code = Qt::Key_Escape;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text = QStringLiteral("\x1b");
  if (key == BvUiKey::Return || key == BvUiKey::CtrlReturn) {
    code = Qt::Key_Return;
    text = QStringLiteral("\r");
    if (key == BvUiKey::CtrlReturn)
      modifiers = Qt::ControlModifier;
  } else if (key == BvUiKey::AltF4) {
    code = Qt::Key_F4;
    modifiers = Qt::AltModifier;
    text.clear();
  }
  QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  if (run_.ended())
    return;
  QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

void BvUiDialogActionPump::saveShot(const std::string& file) {
  const QString path = QString::fromStdString(file);
  if (!run_.window().grab().save(path))
    return reportError(QStringLiteral("shot: cannot save %1").arg(path));
  run_.report(QStringLiteral("shot %1").arg(path));
}

QListWidget* BvUiDialogActionPump::listControl(int controlId) {
  auto* list = qobject_cast<QListWidget*>(run_.control(controlId));
  if (list == nullptr)
    reportError(QStringLiteral("no list %1").arg(controlId));
  return list;
}

// A click on the item: it becomes the only selected one, as a user's click makes it.
void BvUiDialogActionPump::selectItem(int controlId, int index) {
  QListWidget* list = listControl(controlId);
  if (list == nullptr)
    return;
  if (index < 0 || index >= list->count())
    return reportError(QStringLiteral("select: list %1 has no item %2").arg(controlId).arg(index));
  list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// A double-click selects the item first, as the first click of a user's double-click does; an
// index that names no item is a double-click on empty space.
void BvUiDialogActionPump::doubleClickItem(int controlId, int index) {
  QListWidget* list = listControl(controlId);
  if (list == nullptr)
    return;
  if (index < 0 || index >= list->count())
    return run_.onListDoubleClick(controlId, -1);
  list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  emit list->itemDoubleClicked(list->item(index));
}

void BvUiDialogActionPump::resize(int width, int height) {
  if (!run_.resizable())
    return reportError(QStringLiteral("resize: the dialog has no sizing border"));
  run_.window().resize(width, height);
}

// One line of what the dialog shows: its caption, its first list, its first edit box and its
// painted view; members the dialog lacks are left out.
void BvUiDialogActionPump::reportState() {
  BvUiDialogWindow& window = run_.window();
  QString line = QStringLiteral("state caption=\"%1\"").arg(window.windowTitle());
  if (const auto* list = window.findChild<QListWidget*>()) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    line += QStringLiteral(" items=%1 selected=%2")
                .arg(list->count())
                .arg(selected.isEmpty() ? -1 : list->row(selected.front()));
  }
  if (QWidget* edit = run_.firstEdit()) {
    CBvUiWnd wrapper;
    wrapper.Attach(edit);
    const QString text = bvui::toQString(wrapper.GetWindowText())
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line += QStringLiteral(" comment=\"%1\"").arg(bvui::escapeLineBreaks(text));
  }
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->property(bvui::kPaintedProperty).toBool())
      continue;
    const QRect view = child->geometry();
    line += QStringLiteral(" view=%1,%2,%3,%4")
                .arg(view.x())
                .arg(view.y())
                .arg(view.width())
                .arg(view.height());
    break;
  }
  if (const auto* player = window.findChild<BvUiMediaPlayerWidget*>()) {
    line += QStringLiteral(" media=\"%1\" playing=%2")
                .arg(player->currentMedia())
                .arg(player->playState() == BvUiPlayState::Playing ? "yes" : "no");
  }
  run_.report(line);
}

// The first media player of the dialog, as its play and stop buttons would; end jumps to the
// end of the medium and lets the dialog run until the player has reported it.
void BvUiDialogActionPump::controlPlayer(BvUiDialogActionKind kind) {
  auto* player = run_.window().findChild<BvUiMediaPlayerWidget*>();
  if (player == nullptr)
    return reportError(QStringLiteral("the dialog has no media player"));
  if (kind == BvUiDialogActionKind::Play)
    return player->play();
  if (kind == BvUiDialogActionKind::Stop)
    return player->stop();
  const bool playing = player->playState() == BvUiPlayState::Playing;
  player->jumpToEnd();
  if (playing)
    endOfMediaDeadline_ = std::chrono::steady_clock::now() + kLongestEndOfMediaWait;
}

// True while an "end" waits for the player to report the end of the medium (at most a while).
bool BvUiDialogActionPump::waitingForEndOfMedia() {
  if (!endOfMediaDeadline_)
    return false;
  const auto* player = run_.window().findChild<BvUiMediaPlayerWidget*>();
  if (player == nullptr || player->playState() == BvUiPlayState::MediaEnded ||
      std::chrono::steady_clock::now() >= *endOfMediaDeadline_)
    endOfMediaDeadline_.reset();
  return endOfMediaDeadline_.has_value();
}

void BvUiDialogActionPump::reportError(const QString& text) {
  run_.report(QStringLiteral("error: ") + text);
}

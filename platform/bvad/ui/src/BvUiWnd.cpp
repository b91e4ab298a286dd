// CBvUiWnd: text, focus and enabling of the bound widget, whatever control it is.
#include <bvad/BvUiWnd.h>

#include "BvUiQt.h"
#include "BvUiTextEdit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// Passes window-style calls on to one bound Qt widget. The text calls find the kind of control by
// trying casts in turn, so no kind is stored. Attach sets the widget that the rest work on; with
// none bound, the text, size and enabling calls do nothing or return an empty or false result.
void CBvUiWnd::Attach(QWidget* widget) {
  if (widget_ == widget)
    return;
  widget_ = widget;
  // Runs after the widget is stored, so it already sees the new one; attaching the same widget
  // again does not reach it.
  OnAttach();
}

HWND CBvUiWnd::GetSafeHwnd() const { return bvui::handleOf(widget_); }

BvString CBvUiWnd::GetWindowText() const {
  if (widget_ == nullptr)
    return {};
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
    return bvui::toBvString(bvui::toCrLf(edit->toPlainText()));
  if (auto* line = qobject_cast<QLineEdit*>(widget_))
    return bvui::toBvString(line->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget_))
    return bvui::toBvString(button->text());
  if (auto* label = qobject_cast<QLabel*>(widget_))
    return bvui::toBvString(label->text());
  return bvui::toBvString(widget_->windowTitle());
}

void CBvUiWnd::SetWindowText(const BvString& text) {
  if (widget_ == nullptr)
    return;
  const QString qtext = bvui::toQString(text);
  if (auto* edit = qobject_cast<BvUiTextEdit*>(widget_))
    return edit->setText(bvui::fromCrLf(qtext));
  if (auto* line = qobject_cast<QLineEdit*>(widget_))
    return line->setText(qtext);
  if (auto* button = qobject_cast<QAbstractButton*>(widget_))
    return button->setText(qtext);
  if (auto* label = qobject_cast<QLabel*>(widget_))
    return label->setText(qtext);
  // A widget that matched no cast, such as a dialog, takes the text as its title.
  widget_->setWindowTitle(qtext);
}

void CBvUiWnd::SetFocus() {
  if (widget_ != nullptr)
    widget_->setFocus(Qt::OtherFocusReason);
}

void CBvUiWnd::EnableWindow(bool enable) {
  if (widget_ != nullptr)
    widget_->setEnabled(enable);
}

bool CBvUiWnd::IsWindowEnabled() const { return widget_ != nullptr && widget_->isEnabled(); }

BvUiRect CBvUiWnd::GetWindowRect() const {
  if (widget_ == nullptr)
    return {};
  // Relative to the parent widget, as setGeometry in MoveWindow expects, so a rectangle read here
  // can be passed back there.
  const QRect rect = widget_->geometry();
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

BvUiRect CBvUiWnd::GetClientRect() const {
  if (widget_ == nullptr)
    return {};
  return {0, 0, widget_->width(), widget_->height()};
}

void CBvUiWnd::MoveWindow(const BvUiRect& rect, bool repaint) {
  if (widget_ == nullptr)
    return;
  widget_->setGeometry(rect.x, rect.y, rect.width, rect.height);
  // repaint() paints before returning, while update() in Invalidate only queues a paint.
  if (repaint)
    widget_->repaint();
}

void CBvUiWnd::Invalidate() {
  if (widget_ != nullptr)
    widget_->update();
}

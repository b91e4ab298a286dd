// The control wrappers: what each control adds to the window object.
#include <bvad/BvUiControls.h>

#include "BvUiTextEdit.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

void CBvUiEdit::SetReadOnly(bool readOnly) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
    return edit->setReadOnly(readOnly);
  if (auto* line = qobject_cast<QLineEdit*>(widget()))
    line->setReadOnly(readOnly);
}

bool CBvUiEdit::IsMultiLine() const { return qobject_cast<QPlainTextEdit*>(widget()) != nullptr; }

void CBvUiEdit::SetLimitText(int limit) {
  if (auto* edit = qobject_cast<BvUiTextEdit*>(widget()))
    edit->setLimit(limit);
}

void CBvUiButton::Click() {
  if (auto* button = qobject_cast<QAbstractButton*>(widget()))
    button->click();
}

void CBvUiProgressCtrl::SetRange(int lower, int upper) {
  if (auto* bar = qobject_cast<QProgressBar*>(widget()))
    bar->setRange(lower, upper);
}

void CBvUiProgressCtrl::SetPos(int position) {
  if (auto* bar = qobject_cast<QProgressBar*>(widget()))
    bar->setValue(position);
}

void CBvUiProgressCtrl::SetMarquee(bool on) {
  auto* bar = qobject_cast<QProgressBar*>(widget());
  if (bar == nullptr)
    return;
  // A range of 0 to 0 is Qt's busy indicator; switching off restores a percentage range.
  if (on)
    bar->setRange(0, 0);
  else
    bar->setRange(0, 100);
}

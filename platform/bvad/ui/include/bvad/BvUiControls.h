// Wrappers of the dialog controls that dialogs bind with data exchange.
#pragma once

#include <bvad/BvUiWnd.h>

class CBvUiEdit : public CBvUiWnd {
public:
  void SetReadOnly(bool readOnly);
  [[nodiscard]] bool IsMultiLine() const;
  // A multi-line edit takes at most limit characters, a line break counting two; typed, pasted
  // and scripted text that would go past it is refused with one line. 0: no limit. Text the
  // dialog sets itself is not limited.
  void SetLimitText(int limit);
};

class CBvUiButton : public CBvUiWnd {
public:
  // Presses the button as a click would: its dialog receives the command.
  void Click();
};

class CBvUiStatic : public CBvUiWnd {};

class CBvUiProgressCtrl : public CBvUiWnd {
public:
  void SetRange(int lower, int upper);
  void SetPos(int position);
  // A moving bar that shows activity without a position.
  void SetMarquee(bool on);
};

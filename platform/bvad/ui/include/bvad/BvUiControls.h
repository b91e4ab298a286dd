// Wrappers of the dialog controls that dialogs bind with data exchange.
#pragma once

#include <bvad/BvUiWnd.h>

class CBvUiEdit : public CBvUiWnd {
public:
  void SetReadOnly(bool readOnly);
  [[nodiscard]] bool IsMultiLine() const;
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

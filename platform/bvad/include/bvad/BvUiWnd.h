// CBvUiWnd: a window object bound to one widget of the host's user interface.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiTypes.h>

class QWidget;

class CBvUiWnd {
public:
  CBvUiWnd() = default;
  virtual ~CBvUiWnd() = default;
  CBvUiWnd(const CBvUiWnd&) = delete;
  CBvUiWnd& operator=(const CBvUiWnd&) = delete;

  // Binds the object to a widget (data exchange does this for dialog controls); null unbinds.
  void Attach(QWidget* widget);
  void Detach() { Attach(nullptr); }

  // The window handle while bound, otherwise null.
  [[nodiscard]] HWND GetSafeHwnd() const;
  // The bound widget, for code that works with Qt directly; null while unbound.
  [[nodiscard]] QWidget* widget() const { return widget_; }

  // The control's text; a multi-line edit gives its lines joined by "\r\n". Empty while unbound.
  [[nodiscard]] BvString GetWindowText() const;
  // Replaces the control's text; "\r\n", "\n" and "\r" break lines in a multi-line edit.
  void SetWindowText(const BvString& text);

  void SetFocus();
  void EnableWindow(bool enable);
  [[nodiscard]] bool IsWindowEnabled() const;

private:
  QWidget* widget_ = nullptr;
};

// CBvUiWnd: a window object bound to one widget of the host's user interface.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiTypes.h>

class QWidget;

// A rectangle in pixels: a control's place in its dialog's client area, or a client size.
struct BvUiRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const BvUiRect&) const = default;
};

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

  // The window's place in its parent's client area; empty while unbound.
  [[nodiscard]] BvUiRect GetWindowRect() const;
  // The size of the client area (x and y are 0); empty while unbound.
  [[nodiscard]] BvUiRect GetClientRect() const;
  // Moves and sizes the window in its parent's client area; repaint asks for painting at once.
  void MoveWindow(const BvUiRect& rect, bool repaint = true);
  // Asks for the whole window to be painted again.
  void Invalidate();

protected:
  // The object has just been bound to a widget, or unbound (widget() is null then).
  virtual void OnAttach() {}

private:
  QWidget* widget_ = nullptr;
};

// A static control that paints itself: its class draws the client area and hears of new sizes.
#pragma once

#include <bvad/BvUiControls.h>

#include <memory>

class QObject;
class QPainter;

class CBvUiPaintedStatic : public CBvUiStatic {
public:
  CBvUiPaintedStatic();
  ~CBvUiPaintedStatic() override;

protected:
  // The client area needs painting; the control's own painting is not used.
  virtual void OnPaint(QPainter& painter) = 0;
  // The client area has a new size in pixels.
  virtual void OnSize(int width, int height) = 0;
  void OnAttach() override;

private:
  class Events;
  std::unique_ptr<Events> events_;
};

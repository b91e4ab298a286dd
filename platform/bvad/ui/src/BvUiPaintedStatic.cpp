// The painted static control: an event filter on its widget hands paint and resize events to
// the control's class.
#include <bvad/BvUiPaintedStatic.h>

#include "BvUiPaintedMark.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

// Lets a control's class do the drawing of an ordinary widget. OnAttach puts an Events filter on
// the attached widget, and the filter turns paint events into OnPaint, with a painter already open
// on the widget, and resize events into OnSize.
class CBvUiPaintedStatic::Events : public QObject {
public:
  explicit Events(CBvUiPaintedStatic& control) : control_(control) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QPainter painter(static_cast<QWidget*>(watched));
      control_.OnPaint(painter);
      // The paint event ends here, so the widget does not draw its own content over the class's. A
      // resize still goes on to the widget.
      return true;
    }
    if (event->type() == QEvent::Resize) {
      const QSize size = static_cast<QResizeEvent*>(event)->size();
      control_.OnSize(size.width(), size.height());
    }
    return QObject::eventFilter(watched, event);
  }

private:
  CBvUiPaintedStatic& control_;
};

CBvUiPaintedStatic::CBvUiPaintedStatic() = default;
CBvUiPaintedStatic::~CBvUiPaintedStatic() = default;

void CBvUiPaintedStatic::OnAttach() {
  // Destroying the old filter also takes it off the widget it watched.
  events_.reset();
  if (QWidget* control = widget()) {
    events_ = std::make_unique<Events>(*this);
    control->installEventFilter(events_.get());
    control->setProperty(bvui::kPaintedProperty, true);
  }
}

// Holding the window's input while long work runs: painting goes on, keys, mouse and closing
// are dropped so that nothing starts inside the work, and a press of Escape is noted.
#include "BvUiInputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

BvUiInputHold::BvUiInputHold() { QCoreApplication::instance()->installEventFilter(this); }

BvUiInputHold::~BvUiInputHold() { QCoreApplication::instance()->removeEventFilter(this); }

bool BvUiInputHold::escapePressed() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return pressed_;
}

bool BvUiInputHold::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        pressed_ = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close: return true;
    default: return QObject::eventFilter(watched, event);
  }
}

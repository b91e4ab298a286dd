// Probing the X display with a connection of its own.
#include "DisplayProbe.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

// Opens and at once closes a throwaway xcb connection, so that a bad DISPLAY comes back as text; a
// set WAYLAND_DISPLAY skips the probe.
std::string unreachableDisplayReason() {
  if (std::getenv("WAYLAND_DISPLAY") != nullptr)
    return {};
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr)
    return "no display is set";
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  // xcb_connect does not return null, so a failed connection must be freed too.
  xcb_disconnect(connection);
  if (!failed)
    return {};
  return std::string("cannot open the display \"") + display + "\"";
}

bool qtRunsOnDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

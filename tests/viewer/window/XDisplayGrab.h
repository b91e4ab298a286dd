// Finding a program's top-level window on an X server by its title, grabbing what it shows and
// asking it to close.
#pragma once

#include <QImage>

#include <optional>
#include <string>

struct XWindowShot {
  QImage image;
};

// The picture of the mapped top-level window of display whose title is title; none when the
// display cannot be reached or no such window is shown yet.
[[nodiscard]] std::optional<XWindowShot> grabTopWindow(const std::string& display,
                                                       const std::string& title);

// Asks the window of display titled so to close, as a window manager does; false when there is
// no such window.
bool closeTopWindow(const std::string& display, const std::string& title);

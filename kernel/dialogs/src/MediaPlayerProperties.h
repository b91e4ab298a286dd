// The initial properties of the media players of the voice player and the video viewer.
#pragma once

#include <bvad/BvUiResource.h>

// Error dialogs off, the full user interface, playing at once what it is given.
[[nodiscard]] BvUiMediaPlayerProperties NotePlayerProperties(bool contextMenu, int extentWidth,
                                                             int extentHeight);

// The background of the window's model space, kept in the host setting "Viewer/Background".
#pragma once

#include <bvad/BvGiColorPalette.h>

// "dark" (also when the setting is missing or holds anything else) or "light".
[[nodiscard]] BvGiBackground CanvasBackgroundSetting();
void SaveCanvasBackgroundSetting(BvGiBackground background);

// The colours a drawing is shown in on a background: the paper, and the ink of lines and texts.
#pragma once

#include <bvad/BvGiColorPalette.h>

#include <cstdint>

// The paper of a background: white for a light one, a dark blue-grey for a dark one.
[[nodiscard]] BvGiRgb bvgiPaperOf(BvGiBackground background);

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances with
// L1 the lighter: 1 for the same colour, 21 for black on white.
[[nodiscard]] double bvgiContrastRatio(BvGiRgb first, BvGiRgb second);

// Below this contrast with the paper a colour cannot be told from a light paper.
inline constexpr double kBvGiLeastInkContrast = 1.5;

// The colour lines and texts of colorIndex are drawn in: its colour on that background
// (bvgiColorOfIndex), except that on a light background a colour whose contrast with the paper
// is below kBvGiLeastInkContrast draws black, as plotting does. Fills keep bvgiColorOfIndex.
[[nodiscard]] BvGiRgb bvgiInkOfIndex(std::uint16_t colorIndex, BvGiBackground background);
// The same for a colour of its own (a true colour).
[[nodiscard]] BvGiRgb bvgiInkOfColor(BvGiRgb color, BvGiBackground background);

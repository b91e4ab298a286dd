// BvDbMTextRun, BvDbMTextStroke: the laid-out parts of a formatted multi-line text.
#pragma once

#include <bvad/BvString.h>

#include <cstdint>
#include <optional>

// The colour of a part: none of either draws in the entity's colour.
struct BvDbMTextColor {
  // 0 (by block) to 256 (by layer).
  std::optional<std::uint16_t> index;
  // 0xRRGGBB, drawn instead of the index.
  std::optional<std::uint32_t> trueColor;
};

// Characters of one face, height and colour, from the left end of their baseline. Places are
// in the text's own frame: x along the text and y up from its location, in drawing units,
// before the text's rotation.
struct BvDbMTextRun {
  BvString text;
  double x = 0.0;
  double y = 0.0;
  // The height of the capitals.
  double height = 2.5;
  // An installed TrueType family; empty draws in the face of the text's style.
  BvString face;
  bool bold = false;
  bool italic = false;
  // Against the face's own width, not the style's.
  double widthFactor = 1.0;
  // The slant of the characters from upright, clockwise, radians.
  double oblique = 0.0;
  BvDbMTextColor color;
};

// A straight line of a formatted text (an underline, overline, strike-through or the bar of a
// stacked fraction), in the same frame as the runs.
struct BvDbMTextStroke {
  double fromX = 0.0;
  double fromY = 0.0;
  double toX = 0.0;
  double toY = 0.0;
  BvDbMTextColor color;
};

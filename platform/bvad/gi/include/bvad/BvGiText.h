// BvGiText: a text to draw, with its face, height, rotation and alignment, and the box it takes.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

// The face of a text. An empty typeface (a text style of shape fonts) draws in the host's
// default sans-serif face; faces without a glyph fall back to one that has it.
struct BvGiTextStyle {
  BvString typeface;
  bool bold = false;
  bool italic = false;
  // The width of the characters against the face's own width.
  double widthFactor = 1.0;
};

// The face of a text style record; the default face when the record cannot be read.
BvGiTextStyle bvgiTextStyleOf(BvDbObjectId textStyleId);

// Where the position lies on the text.
enum class BvGiTextHorizontal { kLeft, kCenter, kRight };
enum class BvGiTextVertical { kBaseline, kBottom, kMiddle, kTop };

struct BvGiText {
  BvGePoint3d position;
  // Lines are separated by line feeds.
  BvString text;
  // The height of the capital letters, in drawing units.
  double height = 2.5;
  // Radians, counter-clockwise from the x axis.
  double rotation = 0.0;
  BvGiTextStyle style;
  BvGiTextHorizontal horizontal = BvGiTextHorizontal::kLeft;
  BvGiTextVertical vertical = BvGiTextVertical::kBaseline;
  // The slant of the characters from upright, clockwise, radians.
  double oblique = 0.0;
  // The factor on the distance of lines.
  double lineSpacing = 1.0;
};

// The box a text takes, in the text's own frame: x along the baseline from the position, y up
// from it, in drawing units, rotation not applied. Lines follow each other at 5/3 of the height
// times the line spacing.
struct BvGiTextBox {
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double top = 0.0;
};

// Measured with the face's metrics (through the host's Qt application; without one, estimated
// from the number of characters).
BvGiTextBox bvgiTextBox(const BvGiText& text);

// The text with each of its lines broken at blanks so that no line is wider than width (drawing
// units), measured as bvgiTextBox measures; a word wider than width stays whole on its line.
BvString bvgiWrappedText(const BvGiText& text, double width);

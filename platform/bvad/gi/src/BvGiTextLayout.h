// Laying out a text with its face: lines, their offsets along the baseline and the box.
#pragma once

#include <bvad/BvGiText.h>

#include <QFont>
#include <QString>

#include <vector>

// Faces are measured and drawn at this pixel size, then scaled to the text's height, so that
// every height and rotation draws the same shapes.
inline constexpr double kBvGiReferencePixelSize = 100.0;

struct BvGiTextLine {
  QString text;
  // In the text's frame, drawing units: the start of the line's baseline.
  double x = 0.0;
  double y = 0.0;
};

struct BvGiTextLayout {
  QFont font;
  // Drawing units per reference pixel, along the baseline and across it.
  double unitsPerPixelAlong = 0.0;
  double unitsPerPixelAcross = 0.0;
  std::vector<BvGiTextLine> lines;
  BvGiTextBox box;
};

// Needs the host's Qt GUI application (fonts); callers without one use bvgiEstimatedTextBox.
BvGiTextLayout bvgiLayOutText(const BvGiText& text);
BvGiTextBox bvgiEstimatedTextBox(const BvGiText& text);
bool bvgiCanMeasureFonts();

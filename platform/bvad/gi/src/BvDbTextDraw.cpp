// Texts in the drawing context, with the face of their text style, their alignment, width
// factor and slant.
#include <bvad/BvDbText.h>

#include <bvad/BvGiWorldDraw.h>

#include <cmath>

namespace {

BvGiTextHorizontal horizontalOf(BvDb::TextHorzMode mode) {
  switch (mode) {
    case BvDb::kTextCenter:
    case BvDb::kTextMid: return BvGiTextHorizontal::kCenter;
    case BvDb::kTextRight: return BvGiTextHorizontal::kRight;
    default: return BvGiTextHorizontal::kLeft;
  }
}

BvGiTextVertical verticalOf(BvDb::TextVertMode mode) {
  switch (mode) {
    case BvDb::kTextBottom: return BvGiTextVertical::kBottom;
    case BvDb::kTextVertMid: return BvGiTextVertical::kMiddle;
    case BvDb::kTextTop: return BvGiTextVertical::kTop;
    default: return BvGiTextVertical::kBaseline;
  }
}

}  // namespace

void BvDbText::worldDraw(BvGiWorldDraw& draw) const {
  BvGiText text;
  text.position = position();
  text.text = textString();
  text.height = height();
  text.rotation = rotation();
  text.style = bvgiTextStyleOf(textStyle());
  text.style.widthFactor *= widthFactor();
  text.oblique = oblique();
  const BvDb::TextHorzMode mode = horizontalMode();
  const BvGeVector3d span = alignmentPoint() - position();
  const double length = std::hypot(span.x, span.y);
  if ((mode == BvDb::kTextAlign || mode == BvDb::kTextFit) && length > 0.0) {
    // From the position to the alignment point: aligned keeps the shape and scales the height,
    // fit keeps the height and stretches the characters.
    text.rotation = std::atan2(span.y, span.x);
    const BvGiTextBox box = bvgiTextBox(text);
    const double width = box.right - box.left;
    if (width > 0.0) {
      if (mode == BvDb::kTextAlign)
        text.height *= length / width;
      else
        text.style.widthFactor *= length / width;
    }
  } else if (mode != BvDb::kTextLeft || verticalMode() != BvDb::kTextBase) {
    text.position = alignmentPoint();
    text.horizontal = horizontalOf(mode);
    text.vertical = mode == BvDb::kTextMid ? BvGiTextVertical::kMiddle : verticalOf(verticalMode());
  }
  draw.text(text);
}

// Multi-line texts in the drawing context: their paragraphs wrapped at the width, the box
// placed by the attachment point.
#include <bvad/BvDbMText.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbMText::worldDraw(BvGiWorldDraw& draw) const {
  BvGiText text;
  text.position = location();
  text.text = contents();
  text.height = textHeight();
  text.rotation = rotation();
  text.style = bvgiTextStyleOf(textStyle());
  text.lineSpacing = lineSpacingFactor();
  const int attachment = this->attachment();
  const int column = (attachment - 1) % 3;
  const int row = (attachment - 1) / 3;
  text.horizontal = column == 0   ? BvGiTextHorizontal::kLeft
                    : column == 1 ? BvGiTextHorizontal::kCenter
                                  : BvGiTextHorizontal::kRight;
  text.vertical = row == 0   ? BvGiTextVertical::kTop
                  : row == 1 ? BvGiTextVertical::kMiddle
                             : BvGiTextVertical::kBottom;
  if (width() > 0.0)
    text.text = bvgiWrappedText(text, width());
  draw.text(text);
}

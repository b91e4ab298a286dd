// Texts in the drawing context, with the face of their text style.
#include <bvad/BvDbText.h>

#include <bvad/BvGiWorldDraw.h>

void BvDbText::worldDraw(BvGiWorldDraw& draw) const {
  BvGiText text;
  text.position = position();
  text.text = textString();
  text.height = height();
  text.rotation = rotation();
  text.style = bvgiTextStyleOf(textStyle());
  draw.text(text);
}

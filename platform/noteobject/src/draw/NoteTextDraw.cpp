// Text notes and leader notes.
#include "NoteDraw.h"

#include <cmath>

namespace NoteDraw {

namespace {

// The background box and the leader's gap reach this share of the text height beyond it.
constexpr double kMarginShare = 0.25;

// The text's box with its margin, turned and placed, in order round it.
std::array<BvGePoint3d, 4> backgroundCorners(const BvGiText& text) {
  const BvGiTextBox box = bvgiTextBox(text);
  const double margin = text.height * kMarginShare;
  const double c = std::cos(text.rotation);
  const double s = std::sin(text.rotation);
  const auto place = [&](double x, double y) {
    return BvGePoint3d(text.position.x + x * c - y * s, text.position.y + x * s + y * c,
                       text.position.z);
  };
  return {place(box.left - margin, box.bottom - margin),
          place(box.right + margin, box.bottom - margin),
          place(box.right + margin, box.top + margin), place(box.left - margin, box.top + margin)};
}

}  // namespace

void drawText(BvGiWorldDraw& draw, const BvGiText& text, std::uint16_t textColor,
              Background background) {
  if (text.text.empty())
    return;
  const std::uint16_t lineColor = draw.color();
  if (background) {
    draw.setColor(*background);
    draw.polygon(backgroundCorners(text));
  }
  draw.setColor(textColor);
  draw.text(text);
  draw.setColor(lineColor);
}

void drawLeader(BvGiWorldDraw& draw, const BvGePoint3d& leaderPoint, BvGiText text,
                bool textInRight, std::uint16_t textColor, Background background) {
  const BvGePoint3d line[] = {leaderPoint, text.position};
  draw.polyline(line);
  const double gap = text.height * kMarginShare * 2.0;
  const double side = textInRight ? 1.0 : -1.0;
  text.position = {text.position.x + side * gap * std::cos(text.rotation),
                   text.position.y + side * gap * std::sin(text.rotation), text.position.z};
  text.horizontal = textInRight ? BvGiTextHorizontal::kLeft : BvGiTextHorizontal::kRight;
  text.vertical = BvGiTextVertical::kMiddle;
  drawText(draw, text, textColor, background);
}

}  // namespace NoteDraw

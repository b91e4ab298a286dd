// Paper and ink: the relative luminance of sRGB colours and the contrast between two.
#include <bvad/BvGiInk.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr BvGiRgb kLightPaper{255, 255, 255};
constexpr BvGiRgb kDarkPaper{33, 40, 48};
constexpr BvGiRgb kBlack{0, 0, 0};

// A channel of 0 to 255 as linear light.
double linearChannel(std::uint8_t value) {
  const double channel = value / 255.0;
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(BvGiRgb color) {
  // The weights sum to 1, so white gives 1 and black 0.
  return 0.2126 * linearChannel(color.red) + 0.7152 * linearChannel(color.green) +
         0.0722 * linearChannel(color.blue);
}

}  // namespace

BvGiRgb bvgiPaperOf(BvGiBackground background) {
  return background == BvGiBackground::kLight ? kLightPaper : kDarkPaper;
}

double bvgiContrastRatio(BvGiRgb first, BvGiRgb second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  // Taking the larger luminance first makes the argument order irrelevant. The 0.05 keeps the
  // divisor above zero and bounds the result: 1 for equal colours, 1.05 / 0.05 = 21 for black on
  // white.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

BvGiRgb bvgiInkOfIndex(std::uint16_t colorIndex, BvGiBackground background) {
  return bvgiInkOfColor(bvgiColorOfIndex(colorIndex, background), background);
}

BvGiRgb bvgiInkOfColor(BvGiRgb color, BvGiBackground background) {
  // Only light paper replaces a colour, with black; on dark paper even a faint one is returned
  // unchanged. Yellow (255, 255, 0) on white reaches just 1.05 / 0.978, about 1.07.
  if (background == BvGiBackground::kLight &&
      bvgiContrastRatio(color, bvgiPaperOf(background)) < kBvGiLeastInkContrast)
    return kBlack;
  return color;
}

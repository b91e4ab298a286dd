// The 256 colour indexes of CAD drawings as RGB colours.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

struct BvGiRgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  constexpr bool operator==(const BvGiRgb&) const = default;
};

// A colour of 0xRRGGBB.
constexpr BvGiRgb bvgiRgbOf(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
          static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF)};
}

// What the drawing is shown on: index 7 is the colour that contrasts with it.
enum class BvGiBackground { kLight, kDark };

namespace BvGi {

// 1 to 9 are the named colours; 10 to 249 are 24 hues in steps of 15 degrees, each at five
// brightness levels, every level once saturated and once as a pale tint; 250 to 255 are greys.
constexpr std::array<BvGiRgb, 256> computeColorPalette() {
  std::array<BvGiRgb, 256> palette{};
  constexpr BvGiRgb kNamed[10] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                  {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {255, 255, 255},
                                  {128, 128, 128}, {192, 192, 192}};
  for (int index = 0; index < 10; ++index)
    palette[index] = kNamed[index];

  // The brightness of each level and the floor of its pale tint (two thirds of it).
  constexpr int kLevel[5] = {255, 189, 129, 104, 79};
  constexpr int kPaleFloor[5] = {170, 126, 86, 69, 53};
  // A channel of the saturated hue, in quarters: channel n of the hue h (quarters of 60 degrees)
  // is full on its plateau and falls off linearly over 60 degrees on either side.
  const auto hueQuarters = [](int channel, int hue) {
    const int k = (4 * channel + hue) % 24;
    const int fall = std::max(0, std::min({k, 16 - k, 4}));
    return 4 - fall;
  };
  for (int hue = 0; hue < 24; ++hue) {
    const int pure[3] = {255 * hueQuarters(5, hue) / 4, 255 * hueQuarters(3, hue) / 4,
                         255 * hueQuarters(1, hue) / 4};
    for (int variant = 0; variant < 10; ++variant) {
      const int level = kLevel[variant / 2];
      const int floor = variant % 2 == 0 ? 0 : kPaleFloor[variant / 2];
      int channels[3] = {};
      for (int c = 0; c < 3; ++c)
        channels[c] = floor + (level - floor) * pure[c] / 255;
      palette[10 + hue * 10 + variant] = {static_cast<std::uint8_t>(channels[0]),
                                          static_cast<std::uint8_t>(channels[1]),
                                          static_cast<std::uint8_t>(channels[2])};
    }
  }
  constexpr std::uint8_t kGreys[6] = {51, 80, 105, 130, 190, 255};
  for (int grey = 0; grey < 6; ++grey)
    palette[250 + grey] = {kGreys[grey], kGreys[grey], kGreys[grey]};
  return palette;
}

inline constexpr std::array<BvGiRgb, 256> kColorPalette = computeColorPalette();

}  // namespace BvGi

// The colour of colorIndex on that background. Index 7, and the indexes that are no colour of
// their own (0 by block, 256 by layer, anything above), give the colour that contrasts with the
// background: black on a light one, white on a dark one.
constexpr BvGiRgb bvgiColorOfIndex(std::uint16_t colorIndex,
                                   BvGiBackground background = BvGiBackground::kLight) {
  if (colorIndex == 0 || colorIndex == 7 || colorIndex > 255)
    return background == BvGiBackground::kLight ? BvGiRgb{0, 0, 0} : BvGiRgb{255, 255, 255};
  return BvGi::kColorPalette[colorIndex];
}

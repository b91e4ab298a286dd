// The colour index palette against entries of the published table.
#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiInk.h>

#include <gtest/gtest.h>

namespace {

// Checks three colour functions through plain values, without a drawing: the lookup of an index,
// the contrast ratio of two colours and the ink an index draws with on light or dark paper. The
// lookup and the ink run through tables of expected colours. Their checks do not stop at a
// mismatch and print the index with the colour received, so one run lists each wrong row.
struct PaletteEntry {
  std::uint16_t index;
  BvGiRgb rgb;
};

TEST(ColorPaletteTest, EntriesMatchThePublishedTable) {
  // Index 7 is missing because its colour depends on the background, which the next test covers.
  // Indexes may share a colour: 1 and 10 are both pure red.
  const PaletteEntry entries[] = {
      {1, {255, 0, 0}},       {2, {255, 255, 0}},     {3, {0, 255, 0}},
      {4, {0, 255, 255}},     {5, {0, 0, 255}},       {6, {255, 0, 255}},
      {8, {128, 128, 128}},   {9, {192, 192, 192}},   {10, {255, 0, 0}},
      {11, {255, 170, 170}},  {12, {189, 0, 0}},      {13, {189, 126, 126}},
      {14, {129, 0, 0}},      {15, {129, 86, 86}},    {16, {104, 0, 0}},
      {17, {104, 69, 69}},    {18, {79, 0, 0}},       {19, {79, 53, 53}},
      {20, {255, 63, 0}},     {21, {255, 191, 170}},  {30, {255, 127, 0}},
      {40, {255, 191, 0}},    {50, {255, 255, 0}},    {90, {0, 255, 0}},
      {130, {0, 255, 255}},   {170, {0, 0, 255}},     {210, {255, 0, 255}},
      {240, {255, 0, 63}},    {241, {255, 170, 191}}, {242, {189, 0, 46}},
      {243, {189, 126, 141}}, {244, {129, 0, 31}},    {245, {129, 86, 96}},
      {246, {104, 0, 25}},    {248, {79, 0, 19}},     {249, {79, 53, 59}},
      {250, {51, 51, 51}},    {251, {80, 80, 80}},    {252, {105, 105, 105}},
      {253, {130, 130, 130}}, {254, {190, 190, 190}}, {255, {255, 255, 255}},
  };
  for (const PaletteEntry& entry : entries) {
    const BvGiRgb rgb = bvgiColorOfIndex(entry.index);
    // The casts make the channels print as numbers even if they are held in a character type.
    EXPECT_EQ(rgb, entry.rgb) << "index " << entry.index << ": " << int(rgb.red) << ","
                              << int(rgb.green) << "," << int(rgb.blue);
  }
}

TEST(ColorPaletteTest, IndexSevenAndNonColoursContrastWithTheBackground) {
  for (const std::uint16_t index :
       {std::uint16_t(7), std::uint16_t(0), std::uint16_t(256), std::uint16_t(999)}) {
    // The parentheses round the braced colour are needed: without them the macro would split its
    // argument at the commas.
    EXPECT_EQ(bvgiColorOfIndex(index, BvGiBackground::kLight), (BvGiRgb{0, 0, 0})) << index;
    EXPECT_EQ(bvgiColorOfIndex(index, BvGiBackground::kDark), (BvGiRgb{255, 255, 255})) << index;
  }
  EXPECT_EQ(bvgiColorOfIndex(1, BvGiBackground::kDark), (BvGiRgb{255, 0, 0}));
}

TEST(ColorPaletteTest, ContrastRatiosOfKnownPairs) {
  // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(bvgiContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(bvgiContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9) << "either order";
  EXPECT_NEAR(bvgiContrastRatio({128, 128, 128}, {128, 128, 128}), 1.0, 1e-9);
  EXPECT_NEAR(bvgiContrastRatio({255, 255, 0}, {255, 255, 255}), 1.07, 0.01);
  EXPECT_NEAR(bvgiContrastRatio({0, 255, 0}, {255, 255, 255}), 1.37, 0.01);
}

// Lines and texts: colour 7 contrasts with the paper; on a light one, a colour too close to it
// draws black, on a dark one every colour stays.
TEST(ColorPaletteTest, InkOfIndexesOnLightAndDarkPaper) {
  constexpr BvGiRgb kBlack{0, 0, 0};
  constexpr BvGiRgb kWhite{255, 255, 255};
  struct Case {
    std::uint16_t index;
    BvGiBackground background;
    BvGiRgb ink;
  };
  // The limit for turning black lies between two of these rows: green at 1.37 turns black, pale
  // red at 1.81 keeps its colour. A changed limit has to stay in that gap for the table to hold.
  const Case cases[] = {
      {7, BvGiBackground::kLight, kBlack},
      {7, BvGiBackground::kDark, kWhite},
      {255, BvGiBackground::kLight, kBlack},  // white on white
      {255, BvGiBackground::kDark, kWhite},
      {2, BvGiBackground::kLight, kBlack},  // yellow, 1.07
      {3, BvGiBackground::kLight, kBlack},  // green, 1.37
      {2, BvGiBackground::kDark, {255, 255, 0}},
      {1, BvGiBackground::kLight, {255, 0, 0}},        // red, 4.0
      {92, BvGiBackground::kLight, {0, 189, 0}},       // a darker green, 2.5
      {254, BvGiBackground::kLight, {190, 190, 190}},  // light grey, 1.86: just above
      {11, BvGiBackground::kLight, {255, 170, 170}},   // pale red, 1.81
      {250, BvGiBackground::kDark, {51, 51, 51}},
  };
  for (const Case& c : cases) {
    const BvGiRgb ink = bvgiInkOfIndex(c.index, c.background);
    EXPECT_EQ(ink, c.ink) << "index " << c.index << " on "
                          << (c.background == BvGiBackground::kLight ? "light" : "dark") << ": "
                          << int(ink.red) << "," << int(ink.green) << "," << int(ink.blue);
  }
}

}  // namespace

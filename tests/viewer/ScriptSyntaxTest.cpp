// Points and numbers of script lines.
#include "ScriptSyntax.h"

#include <gtest/gtest.h>

#include <optional>

// Checks how script text becomes points and numbers, and that looksLikePoint accepts more than
// parsePoint can read.
TEST(ScriptSyntaxTest, PointsAndNumbers) {
  struct Case {
    const char* text;
    std::optional<BvGePoint3d> point;
  };
  // A missing z becomes 0, and 3e2 gives 300. Empty parts, a fourth part, nan, inf and 1e999,
  // which overflows a double, give no point.
  const Case cases[] = {
      {"1,2", BvGePoint3d(1, 2, 0)},
      {"-1.5,+2,3e2", BvGePoint3d(-1.5, 2, 300)},
      {" 1 , 2 ", BvGePoint3d(1, 2, 0)},
      {"1", std::nullopt},
      {"1,", std::nullopt},
      {",1", std::nullopt},
      {"1,2,3,4", std::nullopt},
      {"1,abc", std::nullopt},
      {"nan,1", std::nullopt},
      {"inf,1", std::nullopt},
      {"1e999,1", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<BvGePoint3d> point = script::parsePoint(c.text);
    EXPECT_EQ(point.has_value(), c.point.has_value()) << c.text;
    if (point && c.point) {
      EXPECT_EQ(*point, *c.point) << c.text;
    }
  }
  // "1,abc" looks like a point although parsePoint rejects it; prose with a comma does not.
  EXPECT_TRUE(script::looksLikePoint("1,abc"));
  EXPECT_TRUE(script::looksLikePoint("-.5,1"));
  EXPECT_FALSE(script::looksLikePoint("Host tour, part 2"));
  EXPECT_FALSE(script::looksLikePoint("3 apples, 2 pears"));
  EXPECT_EQ(script::parseNumber("2.5"), 2.5);
  EXPECT_EQ(script::parseNumber("2,5"), std::nullopt);
  EXPECT_EQ(script::parseInteger("12x"), std::nullopt);
}

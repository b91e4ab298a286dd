// Point texts: the four-decimal form and the lenient parser.
#include <notekind/NoteTypeNames.h>
#include <store/record/PointText.h>
#include <store/record/TextEncoding.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct ParseCase {
  const char* text;
  BvGePoint3d expected;
};

// A component that cannot be read ends the point, and the components after it stay zero: "4,,5"
// gives (4, 0, 0), not (4, 0, 5). Junk behind a number is passed over up to the next comma, so the
// decimal commas of "1,5;2,5" give (1, 5, 5).
TEST(PointTextTest, ParsePoint) {
  const ParseCase cases[] = {
      {"1,2,3", {1, 2, 3}},
      {"4,5", {4, 5, 0}},
      {"4,", {4, 0, 0}},
      {"12.5000,-3.0000,0.0000", {12.5, -3, 0}},
      {"  +1.5e2,\t-2 ,3junk", {150, -2, 3}},
      {"1,2,3,4", {1, 2, 3}},
      {",5,6", {0, 0, 0}},
      {"7", {0, 0, 0}},
      {"", {0, 0, 0}},
      {"4,,5", {4, 0, 0}},
      {"x,y,z", {0, 0, 0}},
      {"--1,+-2,1e999", {0, 0, 0}},
      {"1,2,nan", {1, 2, 0}},
      {"1,5;2,5", {1, 5, 5}},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(ParsePoint(c.text), c.expected) << '"' << c.text << '"';
}

// The C library's "%.4f" in the C locale is the reference form.
TEST(PointTextTest, FormatPointMatchesTheFourDecimalForm) {
  EXPECT_EQ(FormatPoint({12.5, -3, 0}), "12.5000,-3.0000,0.0000");
  const double values[] = {0.03125, 0.00005, -0.00001, 123456789.12345, 1e300, -2.5e-7, 0.99995};
  for (const double x : values) {
    // With "%.4f", 1e300 takes 301 digits before the point, so three such numbers need over 900
    // characters.
    char expected[1024];
    std::snprintf(expected, sizeof expected, "%.4f,%.4f,%.4f", x, -x, x / 3);
    EXPECT_EQ(FormatPoint({x, -x, x / 3}), expected);
  }
}

TEST(PointTextTest, FormatThenParseKeepsFourDecimals) {
  const BvGePoint3d point{-1234.56789, 0.1, 98765.4321};
  // Rounding to four decimals moves a coordinate by at most 0.00005: -1234.56789 comes back as
  // -1234.5679, well inside the tolerance.
  EXPECT_TRUE(ParsePoint(FormatPoint(point)).isEqualTo(point, BvGeTol(0.0001, 0.0001)));
}

TEST(PointTextTest, Utf8RoundTripAndInvalidBytes) {
  const BvString hangul = L"도면 주석 \U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(hangul)), hangul);
  EXPECT_EQ(ToUtf8(L"가"), "\xea\xb0\x80");
  // The literal is split because the b would otherwise be read as a further hex digit of \xff.
  EXPECT_EQ(FromUtf8("a\xff"
                     "b\xc3"),
            L"a\uFFFDb\uFFFD");
  // The explicit lengths carry the zero character through; a plain literal would end there.
  EXPECT_EQ(FromUtf8(std::string_view("a\0b", 3)), BvString(L"a\0b", 3));
}

TEST(PointTextTest, NoteTypeNames) {
  EXPECT_EQ(NoteTypeFromName("QXNotePicture"), NoteTypePicture);
  EXPECT_EQ(NoteTypeFromName("QXNotePictrue"), NoteTypeNone);
  EXPECT_EQ(NoteTypeFromName("qxnoteline"), NoteTypeNone);
  EXPECT_EQ(NoteTypeFromName(""), NoteTypeNone);
  for (int type = 0; type < kNoteTypeCount; ++type)
    EXPECT_EQ(NoteTypeFromName(NoteTypeName(NoteType(type))), type);
  EXPECT_EQ(NoteTypeName(NoteType(11)), "");
  EXPECT_EQ(NoteTypeName(NoteTypeNone), "");
}

}  // namespace

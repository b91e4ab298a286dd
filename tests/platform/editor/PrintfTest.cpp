// bvutPrintf: the formats the command line uses, wide text written as UTF-8 in any locale.
#include <bvad/BvEdPrintf.h>
#include <bvad/BvTranscript.h>

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Switches the process locale for the life of the object.
class ProcessLocale {
public:
  // A null name only asks for the current locale. The answer is copied into a string because the
  // next setlocale call may overwrite the buffer it points to.
  explicit ProcessLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    std::setlocale(LC_ALL, name);
  }
  ~ProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  // A copy would restore the locale a second time, possibly after another object had changed it.
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
  std::string previous_;
};

// The capture lasts for this one call, so the result holds nothing printed before it.
template <typename... Arguments>
std::string printed(const wchar_t* format, Arguments... arguments) {
  BvTranscriptCapture capture;
  bvutPrintf(format, arguments...);
  return capture.text();
}

}  // namespace

TEST(PrintfTest, KoreanTextIsWrittenAsUtf8InTheCLocale) {
  const ProcessLocale cLocale("C");
  EXPECT_EQ(printed(L"\n주석 환경 초기화중..."), "\n주석 환경 초기화중...");
  // %s takes a wide string here, just as %ls does; a narrow UTF-8 string needs %hs.
  EXPECT_EQ(printed(L"\n%s글꼴 파일이 없습니다.", L"나눔고딕"), "\n나눔고딕글꼴 파일이 없습니다.");
  EXPECT_EQ(printed(L"%ls…", L"잠시만 기다려 주십시오"), "잠시만 기다려 주십시오…");
  EXPECT_EQ(printed(L"%lc", static_cast<wint_t>(L'주')), "주");
}

TEST(PrintfTest, ConversionsFollowPrintf) {
  const ProcessLocale cLocale("C");
  struct Case {
    std::string expected;
    std::string actual;
  };
  // The texts are printed while the array is built, so cLocale has to be set before it.
  const Case cases[] = {
      {"7 -3 42", printed(L"%d %i %u", 7, -3, 42u)},
      {"ff FF 17", printed(L"%x %X %o", 255u, 255u, 15u)},
      {"9000000000 -1", printed(L"%lld %ld", 9000000000LL, -1L)},
      {"2.50 1.000000 1e+03", printed(L"%.2f %f %.0e", 2.5, 1.0, 1000.0)},
      {"100% done", printed(L"%d%% done", 100)},
      {"[   ab] [ab   ] [a]", printed(L"[%5ls] [%-5s] [%.1s]", L"ab", L"ab", L"abc")},
      {"[  3] [03]", printed(L"[%*d] [%02d]", 3, 3, 3)},
      {"utf8 문자", printed(L"%hs", "utf8 \xEB\xAC\xB8\xEC\x9E\x90")},
      {"(null)", printed(L"%ls", static_cast<const wchar_t*>(nullptr))},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.actual, c.expected);
}

TEST(PrintfTest, NumbersUseAPointWhateverTheProcessLocale) {
  // A German locale (decimal comma) built into a private folder.
  TemporaryFolder locales;
  const std::string folder = locales.path().string();
  const std::string make = "localedef -i de_DE -f UTF-8 " +
                           (locales.path() / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0)
    GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
  // Tells the C library where to look for the new locale, so it has to be set before setlocale
  // asks for it.
  setenv("LOCPATH", folder.c_str(), 1);
  {
    // The inner block restores the old locale before LOCPATH is removed.
    const ProcessLocale german("de_DE.UTF-8");
    char check[8];
    // Shows that the comma is really in force; without it the check of bvutPrintf would prove
    // nothing.
    std::snprintf(check, sizeof check, "%.1f", 2.5);
    ASSERT_STREQ(check, "2,5") << "the locale must have a decimal comma";
    EXPECT_EQ(printed(L"%.1f %g", 2.5, 0.125), "2.5 0.125");
  }
  unsetenv("LOCPATH");
}

TEST(PrintfTest, BadFormatsWriteNothing) {
  BvTranscriptCapture capture;
  // The plain text before the bad conversion is not written either, as the empty capture below
  // shows.
  EXPECT_EQ(bvutPrintf(L"trailing %"), -1);
  EXPECT_EQ(bvutPrintf(L"unknown %q", 1), -1);
  EXPECT_EQ(bvutPrintf(nullptr), -1);
  EXPECT_EQ(capture.text(), "");
  // The result counts wide characters: two here, although they take six bytes in UTF-8.
  EXPECT_EQ(bvutPrintf(L"%ls", L"주석"), 2);
}

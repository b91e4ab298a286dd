// Reading INI values as the system reads them: names without regard to letter case, the value
// trimmed and unquoted and otherwise as written, missing pieces give the empty text.
#include "FrameTestSupport.h"

#include <host/IniFile.h>

namespace {

// Feeds a table of INI texts to ReadIniString, one text per test. A case holds the bytes of the
// file and the text expected for one fixed section and key; the fixture writes the bytes to
// bvad.ini in its temporary folder and reads the key back. A key that is not found and a key with
// an empty value both expect the empty text, so a caller cannot tell them apart by the result. A
// plain test at the end covers paths that hold no readable file.
struct IniCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // A std::string rather than a literal pointer, because the notIni case starts with a zero byte
  // and passes its length, 11, explicitly.
  std::string text;
  BvString expected;
};

// GoogleTest finds this through the namespace of IniCase and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const IniCase& ini, std::ostream* out) { *out << ini.name; }

class IniFileTest : public ::testing::TestWithParam<IniCase> {
protected:
  TemporaryFolder folder_;
};

TEST_P(IniFileTest, ReadsTheFontKey) {
  const std::filesystem::path ini = folder_.path() / "bvad.ini";
  WriteTextFile(ini, GetParam().text);
  EXPECT_EQ(ReadIniString(ini, L"DEFAULTFONTNAMES", L"ttfName"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniFileTest,
    ::testing::Values(
        IniCase{"exact", "[DEFAULTFONTNAMES]\nttfName=NanumGothic\n", L"NanumGothic"},
        IniCase{"otherCase", "[defaultFontNames]\nTTFNAME = 나눔고딕 \n", L"나눔고딕"},
        IniCase{"blanksTrimmedInnerKept", "[DEFAULTFONTNAMES]\n  ttfName =\t Nanum Gothic \t\r\n",
                L"Nanum Gothic"},
        IniCase{"commaIsNoList", "[DEFAULTFONTNAMES]\nttfName=A,B\n", L"A,B"},
        IniCase{"semicolonIsNoComment", "[DEFAULTFONTNAMES]\nttfName=Face ;x\n", L"Face ;x"},
        IniCase{"quotesRemoved", "[DEFAULTFONTNAMES]\nttfName=\"Face\"\n", L"Face"},
        IniCase{"quotesKeepTheirBlanks", "[DEFAULTFONTNAMES]\nttfName= ' Face ' \n", L" Face "},
        IniCase{"unpairedQuoteKept", "[DEFAULTFONTNAMES]\nttfName=\"Face\n", L"\"Face"},
        IniCase{"backslashIsNoEscape", "[DEFAULTFONTNAMES]\nttfName=Dejavu\\tSans\n",
                L"Dejavu\\tSans"},
        IniCase{"innerTabKept", "[DEFAULTFONTNAMES]\nttfName=Dejavu\tSans\n", L"Dejavu\tSans"},
        IniCase{"emptyValue", "[DEFAULTFONTNAMES]\nttfName=\n", L""},
        IniCase{"firstKeyCounts", "[DEFAULTFONTNAMES]\nttfName=First\nttfName=Second\n", L"First"},
        IniCase{"byteOrderMark", "\xEF\xBB\xBF[DEFAULTFONTNAMES]\nttfName=Face\n", L"Face"},
        IniCase{"otherSection", "[FONTS]\nttfName=NanumGothic\n", L""},
        IniCase{"otherKey", "[DEFAULTFONTNAMES]\nshxName=AllInOneUni.shx\n", L""},
        IniCase{"commentedKey", "[DEFAULTFONTNAMES]\n;ttfName=NanumGothic\n", L""},
        IniCase{"keyOfTheNextSection", "[DEFAULTFONTNAMES]\n[FONTS]\nttfName=NanumGothic\n", L""},
        IniCase{"keyOutsideSection", "ttfName=NanumGothic\n[DEFAULTFONTNAMES]\n", L""},
        IniCase{"notIni", std::string("\x00\xff\xfe garbage", 11), L""}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST(IniFileMissingTest, MissingFileOrFolderGivesEmpty) {
  TemporaryFolder folder;
  EXPECT_EQ(ReadIniString(folder.path() / "bvad.ini", L"DEFAULTFONTNAMES", L"ttfName"), L"");
  // The folder takes the file's own name, so the path now exists but cannot be read as a file.
  std::filesystem::create_directory(folder.path() / "bvad.ini");
  EXPECT_EQ(ReadIniString(folder.path() / "bvad.ini", L"DEFAULTFONTNAMES", L"ttfName"), L"");
}

}  // namespace

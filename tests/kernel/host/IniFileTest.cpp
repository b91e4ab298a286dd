// Reading INI values: names without regard to letter case, missing pieces give the empty text.
#include "FrameTestSupport.h"

#include <host/IniFile.h>

namespace {

struct IniCase {
  const char* name;
  std::string text;
  BvString expected;
};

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
        IniCase{"blanksKept", "[DEFAULTFONTNAMES]\nttfName=Nanum Gothic Coding\n",
                L"Nanum Gothic Coding"},
        IniCase{"commaInValue", "[DEFAULTFONTNAMES]\nttfName=Arial, Bold\n", L"Arial, Bold"},
        IniCase{"emptyValue", "[DEFAULTFONTNAMES]\nttfName=\n", L""},
        IniCase{"otherSection", "[FONTS]\nttfName=NanumGothic\n", L""},
        IniCase{"otherKey", "[DEFAULTFONTNAMES]\nshxName=AllInOneUni.shx\n", L""},
        IniCase{"keyOutsideSection", "ttfName=NanumGothic\n[DEFAULTFONTNAMES]\n", L""},
        IniCase{"notIni", std::string("\x00\xff\xfe garbage", 11), L""}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST(IniFileMissingTest, MissingFileOrFolderGivesEmpty) {
  TemporaryFolder folder;
  EXPECT_EQ(ReadIniString(folder.path() / "bvad.ini", L"DEFAULTFONTNAMES", L"ttfName"), L"");
  std::filesystem::create_directory(folder.path() / "bvad.ini");
  EXPECT_EQ(ReadIniString(folder.path() / "bvad.ini", L"DEFAULTFONTNAMES", L"ttfName"), L"");
}

}  // namespace

// The font of the note text style, chosen from the installed fonts and "bvad.ini" beside the
// module's file, when the style is created and again whenever a drawing with it is opened.
// Each test gets a private font configuration: the system's DejaVu and Nanum fonts, and with
// the preferred face a copy of DejaVu Sans renamed "Arial Unicode MS".
#include "FrameTestSupport.h"
#include "NoteEnvironmentMessages.h"

#include <drawing/NoteEnvironment.h>
#include <host/FontCatalog.h>
#include <host/ModuleFile.h>

#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <optional>

namespace {

// Printed when an existing style is adjusted. The configured face follows directly, so with
// ttfName=NanumGothic the line ends in "NanumGothic", and with no face configured it ends here.
const std::string kPreferredMissing =
    "\nArial Unicode MS글꼴 파일이 없습니다. 글꼴 사용을 시도하십시오.";
// Follows a newline and the configured face. With no face configured the newline stands directly
// before this text.
const std::string kConfiguredMissing =
    "글꼴 파일이 없습니다. AllInOneUni.shx 글꼴 사용을 시도하십시오.";

enum class PreferredFace { Installed, Missing };

// Builds a complete fontconfig file that lists just two font folders, so the result does not
// depend on what else the machine has installed.
std::string fontsConf(PreferredFace preferred, const std::filesystem::path& cache) {
  std::string conf =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
      "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
      "  <dir>/usr/share/fonts/truetype/nanum</dir>\n"
      "  <cachedir>" +
      cache.string() + "</cachedir>\n";
  // The rule acts while fonts are scanned and replaces the family name itself. In this
  // configuration "DejaVu Sans" therefore no longer exists under its own name.
  if (preferred == PreferredFace::Installed)
    conf += "  <match target=\"scan\">\n"
            "    <test name=\"family\"><string>DejaVu Sans</string></test>\n"
            "    <edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>Arial Unicode "
            "MS</string></edit>\n"
            "  </match>\n";
  return conf + "</fontconfig>\n";
}

class NoteFontChoiceTest : public WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    // The ini file lies beside the module, not in the temporary folder, so one left by an earlier
    // test would be picked up here. Removing a file that does not exist is no error.
    std::filesystem::remove(iniPath());
    useFonts(PreferredFace::Missing);
  }
  void TearDown() override {
    std::filesystem::remove(iniPath());
    WorkingDrawingTest::TearDown();
  }

  // Points fontconfig at a private configuration; each configuration caches its own scan.
  void useFonts(PreferredFace preferred) {
    const std::string name =
        preferred == PreferredFace::Installed ? "with-preferred" : "without-preferred";
    const std::filesystem::path conf = folder_.path() / (name + ".conf");
    // The rename is applied during the scan and its result is cached, so a cache shared by both
    // configurations could show one of them the other's family names.
    WriteTextFile(conf,
                  fontsConf(preferred, ModuleFilePath().parent_path() / ("fontcache-" + name)));
    // The variable has to be set before fontconfig is initialised again, since that is when the
    // file is read.
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(FcInitReinitialize());
  }

  static std::filesystem::path iniPath() { return ModuleFilePath().parent_path() / "bvad.ini"; }
  static void writeIni(const std::string& text) { WriteTextFile(iniPath(), text); }
  static void configureFace(const std::string& face) {
    writeIni("[DEFAULTFONTNAMES]\nttfName=" + face + "\n");
  }

  static std::string initialise() {
    const BvTranscriptCapture transcript;
    InitNoteEnvironment();
    return transcript.text();
  }

  // Saves the working drawing and opens it again.
  void reopen() {
    const std::filesystem::path file = folder_.path() / "plan.dwg";
    ASSERT_EQ(database().saveAs(file.wstring().c_str()), Bvad::eOk);
    OpenDrawing(file);
  }

  void setWidthFactor(double factor) {
    BvDbObjectPointer<BvDbTextStyleTable> table(database().textStyleTableId(), BvDb::kForRead);
    // The table is needed for reading only; the record is what gets opened for write. It comes
    // back as a raw pointer, so it must be closed by hand or it would stay open and block later
    // access.
    BvDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(
        table->getAt(
            L"BrevaGlancer4.2-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-note-textstyle-QXNoteTextStyle",
            style, BvDb::kForWrite),
        Bvad::eOk);
    style->setWidthFactor(factor);
    style->close();
  }

  // A TrueType style is known by its typeface and leaves both font file names empty.
  // expectShapeFonts checks the reverse: two file names and no typeface.
  static void expectTrueType(const TextStyleFont& font, const BvString& face) {
    EXPECT_EQ(font.typeface, face);
    EXPECT_FALSE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(font.charset, 134);
    EXPECT_EQ(font.pitch, 0);
    EXPECT_EQ(font.family, 80);
    EXPECT_EQ(font.fileName, L"");
    EXPECT_EQ(font.bigFontFileName, L"");
  }

  static void expectShapeFonts(const TextStyleFont& font) {
    EXPECT_EQ(font.typeface, L"");
    EXPECT_EQ(font.fileName, L"AllInOneUni.shx");
    EXPECT_EQ(font.bigFontFileName, L"AllInOneBig.shx");
  }

  // Holds the font configurations and the saved plan.dwg. The font caches and the ini file lie
  // beside the module instead.
  TemporaryFolder folder_;
};

TEST_F(NoteFontChoiceTest, InstalledMeansAFamilyOfExactlyThatName) {
  // Fontconfig's own family matching ignores letter case and blanks, so "dejavu sans" and
  // "DejaVuSans" would pass there. Here they must not. A font with several family names counts
  // under each, as NanumGothic and its Korean name show.
  const struct {
    const wchar_t* face;
    bool installed;
  } cases[] = {{L"DejaVu Sans", true},       {L"dejavu sans", false},
               {L"DejaVuSans", false},       {L"NanumGothic", true},
               {L"나눔고딕", true},          {L"Nanum Gothic", false},
               {L"Arial Unicode MS", false}, {L"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsFontInstalled(c.face), c.installed) << bvToUtf8(c.face);

  // Switching within one test also shows that the answer follows the current configuration and not
  // an earlier list.
  useFonts(PreferredFace::Installed);
  EXPECT_TRUE(IsFontInstalled(L"Arial Unicode MS"));
  EXPECT_FALSE(IsFontInstalled(L"arial unicode ms"));
  // The scan rule has renamed this family, so its former name must no longer be found.
  EXPECT_FALSE(IsFontInstalled(L"DejaVu Sans"));
}

TEST_F(NoteFontChoiceTest, NewDrawingWithThePreferredFaceGetsItAndTheMessagesInOrder) {
  useFonts(PreferredFace::Installed);
  // NanumGothic is installed as well, so the result shows that the preferred face wins over a
  // configured one that could be used.
  configureFace("NanumGothic");
  EXPECT_EQ(initialise(), kInitialising + kCreatingStyle + kCreatingLayer + kReady);
  const TextStyleFont font = ReadNoteTextStyle(database());
  expectTrueType(font, L"Arial Unicode MS");
  EXPECT_EQ(font.widthFactor, 1.0);
}

// One ini file and the font expected from it. An empty optional means no file at all, which
// differs from a file without the key.
struct ConfiguredCase {
  const char* name;
  std::optional<std::string> ini;
  const wchar_t* expectedFace;  // null: the shape fonts
};

// GoogleTest finds this overload by its parameter type and shows the case's name in its messages
// instead of raw bytes.
void PrintTo(const ConfiguredCase& configured, std::ostream* out) { *out << configured.name; }

class NewStyleWithoutPreferredFaceTest : public NoteFontChoiceTest,
                                         public ::testing::WithParamInterface<ConfiguredCase> {};

TEST_P(NewStyleWithoutPreferredFaceTest, TakesTheConfiguredFaceOrTheShapeFonts) {
  // The fixture has already removed the ini file and chosen the configuration without the
  // preferred face, so a case without text needs no step of its own.
  if (GetParam().ini)
    writeIni(*GetParam().ini);
  // The same text for every case: creating a style reports no missing font, even when it falls
  // back to the shape fonts. Those messages belong to adjusting an existing style.
  EXPECT_EQ(initialise(), kInitialising + kCreatingStyle + kCreatingLayer + kReady);
  const TextStyleFont font = ReadNoteTextStyle(database());
  if (GetParam().expectedFace != nullptr) {
    expectTrueType(font, GetParam().expectedFace);
    EXPECT_EQ(font.widthFactor, 1.0);
  } else {
    expectShapeFonts(font);
    // A new style gets width 0.7 with the shape fonts and 1.0 with a TrueType face.
    EXPECT_EQ(font.widthFactor, 0.7);
  }
}

// Section and key are found in any letter case, but the face name must match exactly:
// "nanumgothic" leads to the shape fonts although NanumGothic is installed.
INSTANTIATE_TEST_SUITE_P(
    Configurations, NewStyleWithoutPreferredFaceTest,
    ::testing::Values(
        ConfiguredCase{"noIniFile", std::nullopt, nullptr},
        ConfiguredCase{"noKey", "[DEFAULTFONTNAMES]\nshxName=AllInOneUni.shx\n", nullptr},
        ConfiguredCase{"emptyKey", "[DEFAULTFONTNAMES]\nttfName=\n", nullptr},
        ConfiguredCase{"installedFace", "[DEFAULTFONTNAMES]\nttfName=NanumGothic\n",
                       L"NanumGothic"},
        ConfiguredCase{"installedFaceOtherCaseNames", "[defaultfontnames]\nTTFNAME=나눔명조\n",
                       L"나눔명조"},
        ConfiguredCase{"missingFace", "[DEFAULTFONTNAMES]\nttfName=Nanum Nowhere\n", nullptr},
        ConfiguredCase{"faceInOtherLetterCase", "[DEFAULTFONTNAMES]\nttfName=nanumgothic\n",
                       nullptr}),
    [](const ::testing::TestParamInfo<ConfiguredCase>& info) {
      // Becomes part of the test's name, where GoogleTest allows only letters, digits and
      // underscores; the case names must keep to that and be unique.
      return std::string(info.param.name);
    });

TEST_F(NoteFontChoiceTest, ShapeFontStyleSwitchesToThePreferredFaceWhenReopened) {
  ASSERT_EQ(initialise(), kInitialising + kCreatingStyle + kCreatingLayer + kReady);
  // 0.85 is neither of the widths a new style gets (0.7 and 1.0), so finding it later proves that
  // it was kept and not set anew.
  setWidthFactor(0.85);
  reopen();
  // The preferred face appears only after the style was created with shape fonts, so the change of
  // font can come only from the adjustment below.
  useFonts(PreferredFace::Installed);
  EXPECT_EQ(initialise(), kInitialising + kAdjustingStyle + kCreatingLayer + kReady);
  const TextStyleFont font = ReadNoteTextStyle(database());
  expectTrueType(font, L"Arial Unicode MS");
  EXPECT_EQ(font.widthFactor, 0.85);
}

TEST_F(NoteFontChoiceTest, ReopenedWithFontsStillMissingReportsBothAndKeepsTheWidth) {
  ASSERT_EQ(initialise(), kInitialising + kCreatingStyle + kCreatingLayer + kReady);
  setWidthFactor(0.85);
  reopen();
  // Without an ini file the configured face is empty, so the first message ends with nothing after
  // it and the second starts directly after the newline.
  EXPECT_EQ(initialise(), kInitialising + kAdjustingStyle + kPreferredMissing + "\n" +
                              kConfiguredMissing + kCreatingLayer + kReady);
  configureFace("Nanum Nowhere");
  // The name appears twice, once at the end of the first message and once at the start of the
  // second. The layer line is expected again although the call before has just printed it for this
  // drawing.
  EXPECT_EQ(initialise(), kInitialising + kAdjustingStyle + kPreferredMissing + "Nanum Nowhere" +
                              "\nNanum Nowhere" + kConfiguredMissing + kCreatingLayer + kReady);
  const TextStyleFont font = ReadNoteTextStyle(database());
  expectShapeFonts(font);
  EXPECT_EQ(font.widthFactor, 0.85);
}

TEST_F(NoteFontChoiceTest, ReopenedWithAnInstalledConfiguredFaceTakesIt) {
  ASSERT_EQ(initialise(), kInitialising + kCreatingStyle + kCreatingLayer + kReady);
  reopen();
  configureFace("NanumGothic");
  // Only the preferred face is reported missing. The configured one is installed, so the second
  // message does not appear.
  EXPECT_EQ(initialise(), kInitialising + kAdjustingStyle + kPreferredMissing + "NanumGothic" +
                              kCreatingLayer + kReady);
  const TextStyleFont font = ReadNoteTextStyle(database());
  expectTrueType(font, L"NanumGothic");
  // The style was created with shape fonts and width 0.7. Changing to a TrueType face does not
  // turn that into 1.0.
  EXPECT_EQ(font.widthFactor, 0.7);
}

TEST_F(NoteFontChoiceTest, TrueTypeStyleTakesTheShapeFontsWhenTheIniNoLongerNamesItsFace) {
  configureFace("NanumGothic");
  ASSERT_EQ(initialise(), kInitialising + kCreatingStyle + kCreatingLayer + kReady);
  reopen();
  // NanumGothic is still installed; only the setting is gone. The style must not hold on to its
  // present face on that account.
  std::filesystem::remove(iniPath());
  EXPECT_EQ(initialise(), kInitialising + kAdjustingStyle + kPreferredMissing + "\n" +
                              kConfiguredMissing + kCreatingLayer + kReady);
  const TextStyleFont font = ReadNoteTextStyle(database());
  expectShapeFonts(font);
  EXPECT_EQ(font.widthFactor, 1.0) << "an existing style keeps its width";
}

}  // namespace

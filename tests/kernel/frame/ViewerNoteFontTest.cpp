// The note text style of a drawing opened on another machine: saved with a TrueType face that
// the machine's "bvad.ini" no longer names, it is opened with the shape fonts, which the
// renderer draws in its fallback face. The viewer loads the module from a folder of the test's
// own, so that "bvad.ini" beside it and the fonts it sees are the test's.
#include "FrameTestSupport.h"
#include "ProcessOutput.h"
#include "ViewerScriptRun.h"

#include <drawing/NoteResourceNames.h>

#include <bvad/BvDbText.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include <json/value.h>

#include <QImage>
#include <QRect>

#include <cstdlib>

namespace {

constexpr std::uint16_t kNoteStyleColor = 1;  // red
constexpr std::uint16_t kFallbackColor = 92;  // green, dark enough to stay green on paper
constexpr std::uint16_t kSavedFaceColor = 5;  // blue
constexpr const wchar_t* kSavedFace = L"NanumGothic";

class ViewerNoteFontTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Fonts without the preferred face: DejaVu (the fallback face) and Nanum.
    const std::filesystem::path conf = folder_.path() / "fonts.conf";
    WriteTextFile(conf, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        "<fontconfig>\n"
                        "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                        "  <dir>/usr/share/fonts/truetype/nanum</dir>\n"
                        "  <cachedir>" +
                            (folder_.path() / "fontcache").string() +
                            "</cachedir>\n</fontconfig>\n");
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    std::filesystem::create_directory(modules());
    for (const char* module : {"QXNoteObject.qrx", "QXNoteKernel.qrx"})
      std::filesystem::create_symlink(std::filesystem::path(QXN_MODULE_DIR) / module,
                                      modules() / module);
  }
  void TearDown() override { unsetenv("FONTCONFIG_FILE"); }

  std::filesystem::path modules() const { return folder_.path() / "modules"; }

  std::string runViewer(const std::string& script) { return viewer_.run(script); }

  // A text style of the drawing named name with face, or with the shape fonts when face is null.
  static BvDbObjectId addStyle(BvDbDatabase& database, const wchar_t* name, const wchar_t* face) {
    BvDbObjectPointer<BvDbTextStyleTable> table(database.textStyleTableId(), BvDb::kForWrite);
    auto* style = new BvDbTextStyleTableRecord();
    EXPECT_EQ(style->setName(name), Bvad::eOk);
    if (face != nullptr) {
      EXPECT_EQ(style->setFont(face, false, false, 134, 0, 80), Bvad::eOk);
    } else {
      EXPECT_EQ(style->setFileName(L"AllInOneUni.shx"), Bvad::eOk);
      EXPECT_EQ(style->setBigFontFileName(L"AllInOneBig.shx"), Bvad::eOk);
    }
    BvDbObjectId id;
    EXPECT_EQ(table->add(id, style), Bvad::eOk);
    (void)style->close();
    return id;
  }

  static void addText(BvDbDatabase& database, double y, BvDbObjectId style, std::uint16_t color) {
    auto* text = new BvDbText({0, y, 0}, L"Notes WMW 2024", 8);
    text->setTextStyle(style);
    EXPECT_EQ(text->setColorIndex(color), Bvad::eOk);
    AppendEntity(ModelSpaceOf(database), text);
  }

  TemporaryFolder folder_;
  ViewerScriptRun viewer_{QXN_VIEWER_PROGRAM, modules(), folder_.path()};
};

// The dumped record of the text style named name.
Json::Value dumpedStyle(const std::string& output, const std::wstring& name) {
  for (Json::Value& object : DumpedObjects(output))
    if (object["table"].asString() == "textstyle" && object["name"].asString() == bvToUtf8(name))
      return object;
  return {};
}

// The box of the pixels drawn in one of the colours red (1), green (92) or blue (5).
QRect boxOf(const QImage& image, std::uint16_t color) {
  const int channel = color == 1 ? 0 : color == 92 ? 1 : 2;
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor seen = image.pixelColor(x, y);
      const int values[3] = {seen.red(), seen.green(), seen.blue()};
      bool inColor = values[channel] > 160;
      for (int other = 0; other < 3; ++other)
        inColor = inColor && (other == channel || values[other] < 96);
      if (inColor)
        box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(ViewerNoteFontTest, TrueTypeNoteStyleOpensWithTheShapeFontsDrawnInTheFallbackFace) {
  const std::filesystem::path drawing = folder_.path() / "plan.dwg";
  {
    BvDbDatabase database;
    addText(database, 0, addStyle(database, kNoteTextStyleName, kSavedFace), kNoteStyleColor);
    addText(database, 30, addStyle(database, L"FALLBACK", nullptr), kFallbackColor);
    addText(database, 60, addStyle(database, L"SAVEDFACE", kSavedFace), kSavedFaceColor);
    ASSERT_EQ(database.saveAs(drawing.wstring().c_str()), Bvad::eOk);
  }
  WriteTextFile(modules() / "bvad.ini", "[DEFAULTFONTNAMES]\nttfName=\n");

  const std::filesystem::path picture = folder_.path() / "plan.png";
  const std::string output = runViewer("@open " + drawing.string() + "\n@dump\n@render " +
                                       picture.string() + " 800 600\n");
  const Json::Value style = dumpedStyle(output, kNoteTextStyleName);
  ASSERT_TRUE(style.isObject()) << output;
  EXPECT_EQ(style["fontFace"].asString(), "") << output;
  EXPECT_EQ(style["fileName"].asString(), "AllInOneUni.shx");
  EXPECT_EQ(style["bigFontFileName"].asString(), "AllInOneBig.shx");
  EXPECT_EQ(dumpedStyle(output, L"SAVEDFACE")["fontFace"].asString(), bvToUtf8(kSavedFace))
      << "only the note text style is adjusted";

  const QImage image = QImage(QString::fromStdString(picture.string()));
  ASSERT_FALSE(image.isNull()) << output;
  const QRect note = boxOf(image, kNoteStyleColor);
  const QRect fallback = boxOf(image, kFallbackColor);
  const QRect savedFace = boxOf(image, kSavedFaceColor);
  ASSERT_FALSE(note.isEmpty()) << output;
  EXPECT_NEAR(note.width(), fallback.width(), 1) << "drawn like a style of shape fonts";
  EXPECT_NEAR(note.height(), fallback.height(), 1);
  EXPECT_GT(std::abs(note.width() - savedFace.width()), 5) << "not in the face it was saved with";
}

}  // namespace

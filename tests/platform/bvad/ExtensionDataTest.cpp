// Extension data on database objects: the rules of setting it, and that undo, copies and the
// drawing file carry it.
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvUtf8.h>

#include "BvadTestSupport.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace {

// Stores named texts on one line of a database and checks them after setting, removal, cloning,
// undo and redo, and a round trip through a saved drawing. SetUp appends that line, and the tests
// reach it by id through two helpers, each of which holds an object pointer for a single call. The
// last test saves a good drawing, damages its JSON in several ways and expects every variant to be
// refused.
constexpr wchar_t kReview[] = L"REVIEW";
constexpr wchar_t kOther[] = L"OTHER";
const std::string kText = "{\"author\":\"김 검토\"}";

class ExtensionDataTest : public DatabaseTest {
protected:
  void SetUp() override {
    lineId = append(modelSpaceOf(database), new BvDbLine({0, 0, 0}, {1, 1, 0}));
  }

  // Takes an id rather than the fixture's line, so the file test can also ask the database it has
  // read back. The text is returned by value because the object pointer ends with this call.
  static std::string xDataOf(BvDbObjectId id, const wchar_t* application) {
    BvDbObjectPointer<BvDbLine> line(id, BvDb::kForRead);
    return line->xData(application);
  }

  Bvad::ErrorStatus setOnLine(const wchar_t* application, const std::string& text) {
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
    return line->setXData(application, text);
  }

  BvDbDatabase database;
  BvDbObjectId lineId;
  TemporaryFolder folder;
};

TEST_F(ExtensionDataTest, EachApplicationKeepsItsOwnTextAndAnEmptyTextRemovesIt) {
  EXPECT_EQ(xDataOf(lineId, kReview), "");
  ASSERT_EQ(setOnLine(kReview, kText), Bvad::eOk);
  ASSERT_EQ(setOnLine(kOther, "x"), Bvad::eOk);
  EXPECT_EQ(xDataOf(lineId, kReview), kText);
  EXPECT_EQ(xDataOf(lineId, kOther), "x");
  // An empty text removes only the named application's entry; the REVIEW text set earlier must
  // survive it.
  ASSERT_EQ(setOnLine(kOther, ""), Bvad::eOk);
  EXPECT_EQ(xDataOf(lineId, kOther), "");
  EXPECT_EQ(xDataOf(lineId, kReview), kText);

  EXPECT_EQ(setOnLine(L"", "x"), Bvad::eInvalidInput);
  // The bytes 0xff and 0xfe occur in no valid UTF-8 text. The check that follows shows that the
  // refused call stored nothing.
  EXPECT_EQ(setOnLine(kOther, "\xff\xfe"), Bvad::eInvalidInput) << "not UTF-8";
  EXPECT_EQ(xDataOf(lineId, kOther), "");
}

TEST_F(ExtensionDataTest, SettingNeedsWriteAccess) {
  // Has to exist before the refused call so that it catches the message of that call.
  ProgrammingErrorRecorder errors;
  BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForRead);
  EXPECT_EQ(line->setXData(kReview, kText), Bvad::eNotOpenForWrite);
  EXPECT_EQ(line->xData(kReview), "");
  ASSERT_EQ(errors.messages().size(), 1u);
  EXPECT_NE(errors.messages()[0].find("not open for write"), std::string::npos);
}

TEST_F(ExtensionDataTest, ACopyCarriesIt) {
  ASSERT_EQ(setOnLine(kReview, kText), Bvad::eOk);
  BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForRead);
  // The clone belongs to the caller and is not appended to a database here, so the unique_ptr
  // deletes it.
  std::unique_ptr<BvDbLine> copy(BvDbLine::cast(line->clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->xData(kReview), kText);
}

// Undo takes back the first setting, a change and the removal alike; redo puts each back.
TEST_F(ExtensionDataTest, UndoAndRedoTakeItBackAndPutItBack) {
  // Each state follows the one before it, so undo must give "" after the first text, the first
  // text after "changed", and "changed" after the removal.
  const std::vector<std::string> states{kText, "changed", ""};
  std::string before;
  for (const std::string& state : states) {
    {
      // The inner block ends the group before the undo below, which makes each setting one step of
      // its own.
      BvDbUndoGroup group(&database, L"XDATA");
      ASSERT_EQ(setOnLine(kReview, state), Bvad::eOk);
    }
    ASSERT_TRUE(bvdbUndo(&database));
    EXPECT_EQ(xDataOf(lineId, kReview), before) << "undo of " << state;
    ASSERT_TRUE(bvdbRedo(&database));
    EXPECT_EQ(xDataOf(lineId, kReview), state) << "redo of " << state;
    before = state;
  }
}

TEST_F(ExtensionDataTest, TheDrawingFileKeepsItAndObjectsWithoutItAreWrittenAsBefore) {
  ASSERT_EQ(setOnLine(kReview, kText), Bvad::eOk);
  ASSERT_EQ(setOnLine(kOther, "두 번째"), Bvad::eOk);
  const std::wstring path = folder.file("plan.dwg");
  BvString error;
  ASSERT_EQ(database.saveAs(path.c_str(), &error), Bvad::eOk) << bvToUtf8(error);

  BvDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(path.c_str(), &error), Bvad::eOk) << bvToUtf8(error);
  BvDbObjectId readId;
  // The id belongs to the first database, but the handle is kept in the file, so the line is
  // looked up by handle.
  ASSERT_EQ(read.getBvDbObjectId(readId, false, lineId.handle()), Bvad::eOk);
  EXPECT_EQ(xDataOf(readId, kReview), kText);
  EXPECT_EQ(xDataOf(readId, kOther), "두 번째");

  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The first and the last position agree only if the member name does not occur twice, so no
  // second object was written with it.
  EXPECT_EQ(text.str().find("xdataApplications"), text.str().rfind("xdataApplications"))
      << "only the line has extension data";
}

// A file whose extension data members are broken is refused with a line that names them.
TEST_F(ExtensionDataTest, BrokenMembersAreRefused) {
  ASSERT_EQ(setOnLine(kReview, kText), Bvad::eOk);
  const std::wstring path = folder.file("plan.dwg");
  BvString error;
  ASSERT_EQ(database.saveAs(path.c_str(), &error), Bvad::eOk);
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  Json::Value root;
  std::string errors;
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors));
  // Shows that the saved file has a record to damage; without one the loop below would write
  // unbroken files.
  Json::Value* lineFields = nullptr;
  for (Json::Value& record : root["objects"])
    if (record["fields"].isMember("xdataApplications"))
      lineFields = &record["fields"];
  ASSERT_NE(lineFields, nullptr);

  const std::vector<std::pair<const char*, std::function<void(Json::Value&)>>> breaks{
      {"texts missing", [](Json::Value& f) { f.removeMember("xdataTexts"); }},
      {"lengths differ", [](Json::Value& f) { f["xdataTexts"].append("more"); }},
      {"a name repeated",
       [](Json::Value& f) {
         // Both lists grow by one, so their lengths still match and the repeated name is the only
         // thing wrong.
         f["xdataApplications"].append("REVIEW");
         f["xdataTexts"].append("more");
       }},
      {"an empty text", [](Json::Value& f) { f["xdataTexts"][0] = ""; }},
      {"not strings", [](Json::Value& f) { f["xdataTexts"][0] = 5; }},
  };
  for (const auto& [what, breakIt] : breaks) {
    // Every variant starts from the undamaged root, so the breaks do not add up.
    Json::Value broken = root;
    for (Json::Value& record : broken["objects"])
      if (record["fields"].isMember("xdataApplications"))
        breakIt(record["fields"]);
    // The temporary stream is closed at the end of the statement, so the whole file is written
    // before it is read.
    std::ofstream(std::filesystem::path(path), std::ios::binary)
        << Json::writeString(Json::StreamWriterBuilder(), broken);
    BvDbDatabase read(false);
    BvString readError;
    EXPECT_EQ(read.readDwgFile(path.c_str(), &readError), Bvad::eBadDwgFile) << what;
    EXPECT_NE(bvToUtf8(readError).find("xdata"), std::string::npos)
        << what << ": " << bvToUtf8(readError);
  }
}

}  // namespace

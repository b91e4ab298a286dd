// Notes in drawing files: a saved drawing reads back with every note property, under the
// filed member names, and broken note fields make the file fail to read with a clear message.
#include <noteobject/QXNoteArrow.h>

#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include "BvadTestSupport.h"
#include "NoteSamples.h"

#include <json/reader.h>
#include <json/writer.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace {

// Saves a drawing with one sample note of each class, then treats the file as JSON to inspect or
// damage it, and reads it into a second database. SetUp writes the file and remembers each note's
// handle by class; readNoteId uses that handle to find the same note again after the read. Tests
// that change the file parse it, edit the tree through fieldsOfClass, write it back and call
// readBack. That call creates readDatabase, so it has to come before readNoteId.
Json::Value readJsonFile(const std::wstring& path) {
  std::ifstream in{std::filesystem::path(path)};
  Json::Value root;
  std::string errors;
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors)) << errors;
  return root;
}

// The stream is a temporary that closes at the end of the statement, so the whole file is written
// before a test reads it again.
void writeJsonFile(const std::wstring& path, const Json::Value& root) {
  std::ofstream{std::filesystem::path(path)}
      << Json::writeString(Json::StreamWriterBuilder(), root);
}

// The "fields" of the first object of that class in a parsed drawing file.
Json::Value* fieldsOfClass(Json::Value& root, const char* className) {
  // The returned pointer leads into root itself, so edits through it change the tree, and it is
  // valid only as long as root lives. A class without an object gives null.
  for (Json::Value& record : root["objects"])
    if (record["class"].asString() == className)
      return &record["fields"];
  return nullptr;
}

// A drawing with one sample note of every class in model space, each on the text style
// "Standard", saved to a file.
class NoteFilingTest : public DatabaseTest {
protected:
  void SetUp() override {
    {
      // The inner block closes the style table before notes are appended and the drawing is saved.
      BvDbObjectPointer<BvDbTextStyleTable> styles(database.textStyleTableId(), BvDb::kForRead);
      ASSERT_EQ(styles->getAt(kBvDbStandardTextStyle, standardId), Bvad::eOk);
    }
    for (std::unique_ptr<QXNoteBase>& note : makeSampleNotes()) {
      ASSERT_EQ(note->SetTextStyle(standardId), Bvad::eOk);
      // The database takes over the appended note, so the unique_ptr has to let go of it first.
      QXNoteBase* appended = note.release();
      const BvDbObjectId id = append(modelSpaceOf(database), appended);
      // Keyed by exact class, which works because there is one sample per class; a second one
      // would overwrite the first handle.
      handles[appended->isA()] = id.handle();
    }
    ASSERT_EQ(database.saveAs(path.c_str()), Bvad::eOk);
  }

  // Reads the drawing file into a fresh database; the error message on failure.
  Bvad::ErrorStatus readBack(BvString* error = nullptr) {
    // Each call starts from a new database, so a failed read leaves nothing behind for the next.
    // The previous database is destroyed here, and ids from it must not be used afterwards.
    readDatabase = std::make_unique<BvDbDatabase>(false);
    return readDatabase->readDwgFile(path.c_str(), error);
  }

  BvDbObjectId readNoteId(const BvRxClass* noteClass) const {
    BvDbObjectId id;
    // at() throws for a class that was not saved, instead of quietly searching for an empty
    // handle.
    EXPECT_EQ(readDatabase->getBvDbObjectId(id, false, handles.at(noteClass)), Bvad::eOk);
    return id;
  }

  BvDbDatabase database;
  BvDbObjectId standardId;
  std::map<const BvRxClass*, BvDbHandle> handles;
  TemporaryFolder folder;
  // Built from folder, so it must stay declared after it: members are initialized in the order of
  // declaration.
  std::wstring path = folder.file("notes.dwg");
  std::unique_ptr<BvDbDatabase> readDatabase;
};

TEST_F(NoteFilingTest, ASavedDrawingReadsBackWithEveryNoteProperty) {
  BvString error;
  ASSERT_EQ(readBack(&error), Bvad::eOk) << bvToUtf8(error);
  // A second set of samples serves as the expected values, independent of the notes that were
  // saved.
  for (const std::unique_ptr<QXNoteBase>& expected : makeSampleNotes()) {
    BvDbObjectPointer<QXNoteBase> note(readNoteId(expected->isA()), BvDb::kForRead);
    ASSERT_TRUE(note.isOpen()) << bvToUtf8(expected->isA()->name());
    expectSameNote(*expected, *note);
    // Ids cannot be compared across databases, so the style is checked by its name and by the
    // database it belongs to. The reference must lead into the database just read, not back to the
    // saved one.
    BvDbObjectPointer<BvDbTextStyleTableRecord> style(note->GetTextStyle(), BvDb::kForRead);
    ASSERT_TRUE(style.isOpen()) << bvToUtf8(expected->isA()->name());
    EXPECT_EQ(style->getName(), kBvDbStandardTextStyle);
    EXPECT_EQ(style->database(), readDatabase.get());
  }
}

TEST_F(NoteFilingTest, FieldsAreFiledUnderTheGetterNames) {
  const std::set<std::string> base = {
      "id",           "userId",         "textColorIndex", "hatchColorIndex", "textSize",
      "lineWeight",   "drawBackground", "textStyle",      "versionInJson",   "objectVersion",
      "versionStatus"};
  // Rows repeat inherited members: QXNoteArrow lists the two points of QXNoteLine besides its own
  // arrowSize.
  const std::map<std::string, std::set<std::string>> own = {
      {"QXNoteBase", {}},
      {"QXNoteLine", {"startPoint", "endPoint"}},
      {"QXNoteArrow", {"startPoint", "endPoint", "arrowSize"}},
      {"QXNoteRect", {"point1", "point2", "rotation"}},
      {"QXNoteEllipse", {"point1", "point2", "rotation"}},
      {"QXNoteHandDrawLine", {"points", "closed"}},
      {"QXNoteCloudLine", {"points", "closed"}},
      {"QXNoteText", {"text", "textPosition", "rotation"}},
      {"QXNoteLeader", {"text", "textPosition", "rotation", "leaderPoint"}},
      {"QXNotePictrue", {"files", "comments", "position"}},
      {"QXNoteVoice", {"files", "comments", "position", "seconds"}},
      {"QXNoteVideo", {"files", "fileKeys", "comments", "coverFiles", "fileSeconds", "position"}},
  };
  const std::set<std::string> entity = {"layer", "linetype", "color", "visible"};
  Json::Value root = readJsonFile(path);
  for (const auto& [className, members] : own) {
    SCOPED_TRACE(className);
    const Json::Value* fields = fieldsOfClass(root, className.c_str());
    ASSERT_NE(fields, nullptr);
    std::set<std::string> expected = base;
    expected.insert(members.begin(), members.end());
    expected.insert(entity.begin(), entity.end());
    const std::vector<std::string> names = fields->getMemberNames();
    // Sets are compared for equality, so an extra member fails just as a missing one does. For
    // QXNoteLine that is 11 base members, 2 of its own and 4 of the entity, 17 in all.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  }
  // The sample line note needs a newer note module, the arrow does not.
  const Json::Value& line = *fieldsOfClass(root, "QXNoteLine");
  // The line has versionInJson 2 against objectVersion 1 and so is filed with status 2; the arrow,
  // with versionInJson 1, gets status 0.
  EXPECT_EQ(line["versionInJson"].asInt(), 2);
  EXPECT_EQ(line["objectVersion"].asInt(), 1);
  EXPECT_EQ(line["versionStatus"].asInt(), 2);
  const Json::Value& arrow = *fieldsOfClass(root, "QXNoteArrow");
  EXPECT_EQ(arrow["versionInJson"].asInt(), 1);
  EXPECT_EQ(arrow["versionStatus"].asInt(), 0);
}

TEST_F(NoteFilingTest, TheFiledVersionAndStatusAreNotReadBack) {
  Json::Value root = readJsonFile(path);
  Json::Value& arrow = *fieldsOfClass(root, "QXNoteArrow");
  // Both values contradict the arrow's real ones, 1 and 0, so a reader that took them over would
  // show up below. versionInJson stays untouched.
  arrow["objectVersion"] = 99;
  arrow["versionStatus"] = 2;
  writeJsonFile(path, root);
  ASSERT_EQ(readBack(), Bvad::eOk);
  BvDbObjectPointer<QXNoteBase> note(readNoteId(QXNoteArrow::desc()), BvDb::kForRead);
  ASSERT_TRUE(note.isOpen());
  EXPECT_EQ(note->GetObjectVersion(), 1);
  EXPECT_EQ(note->GetVersionStatus(), kVersionStatusCurrent);
}

TEST_F(NoteFilingTest, BrokenNoteFieldsFailTheReadNamingTheMember) {
  struct BrokenCase {
    const char* className;
    // fields lies inside root, so both parameters refer to the same tree. root is passed as well
    // because one case copies a reference from outside the note's own fields.
    std::function<void(Json::Value& fields, const Json::Value& root)> breakFields;
    const char* member;
  };
  // Some numbers lie just outside a range: 65536 is one past the largest unsigned 16-bit value, -1
  // is below zero, and 4294967296 is 2 to the power of 32. Others have the wrong type, an empty
  // point, a null or a missing member. The comments and fileKeys cases change the length of one of
  // the lists that run index for index.
  const BrokenCase cases[] = {
      {"QXNoteVoice", [](Json::Value& f, const Json::Value&) { f["seconds"] = 65536; }, "seconds"},
      {"QXNoteVoice", [](Json::Value& f, const Json::Value&) { f["seconds"] = -1; }, "seconds"},
      {"QXNoteLine", [](Json::Value& f, const Json::Value&) { f["textColorIndex"] = "red"; },
       "textColorIndex"},
      {"QXNoteText", [](Json::Value& f, const Json::Value&) { f.removeMember("textPosition"); },
       "textPosition"},
      {"QXNoteRect",
       [](Json::Value& f, const Json::Value&) { f["point2"] = Json::Value(Json::arrayValue); },
       "point2"},
      {"QXNoteCloudLine", [](Json::Value& f, const Json::Value&) { f["points"][1] = "1,2,3"; },
       "points"},
      {"QXNotePictrue", [](Json::Value& f, const Json::Value&) { f["comments"].resize(1); },
       "comments"},
      {"QXNoteVideo", [](Json::Value& f, const Json::Value&) { f["fileKeys"].append("extra"); },
       "fileKeys"},
      {"QXNoteBase",
       [](Json::Value& f, const Json::Value&) { f["versionInJson"] = Json::Int64(4294967296LL); },
       "versionInJson"},
      {"QXNoteArrow", [](Json::Value& f, const Json::Value&) { f["arrowSize"] = Json::Value(); },
       "arrowSize"},
      // A text style that refers to the layer table instead of a text style record.
      {"QXNoteLeader",
       [](Json::Value& f, const Json::Value& root) { f["textStyle"] = root["layerTable"]; },
       "textStyle"},
  };
  const Json::Value original = readJsonFile(path);
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.member);
    // A deep copy, so the damage of one case does not reach the next. fields must be looked up in
    // this copy, after it is made.
    Json::Value root = original;
    Json::Value* fields = fieldsOfClass(root, c.className);
    ASSERT_NE(fields, nullptr);
    c.breakFields(*fields, root);
    writeJsonFile(path, root);
    BvString error;
    EXPECT_EQ(readBack(&error), Bvad::eBadDwgFile);
    // The quotes make the search match the whole member name, not a part of a longer word.
    EXPECT_NE(bvToUtf8(error).find(std::string("'") + c.member + "'"), std::string::npos)
        << bvToUtf8(error);
  }
}

}  // namespace

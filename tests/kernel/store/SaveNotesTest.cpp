// Saving a drawing's notes into its data file: states, identities, what survives, the
// version warning, and the files a save reads and writes.
#include "LoadSaveTestSupport.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteRect.h>

#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/load/NoteLoad.h>
#include <store/record/PointText.h>
#include <store/record/TextEncoding.h>

#include <drawing/AppendNewObject.h>
#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvTranscript.h>

#include <json/writer.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

// The start x is what the tests recognise a note by: line(1) is written with the ptstart
// "1.0000,0.0000,0.0000". The result is a base pointer so that addNote can take any note type.
std::unique_ptr<QXNoteBase> line(double x) {
  auto note = std::make_unique<QXNoteLine>();
  note->SetStartPoint(BvGePoint3d(x, 0, 0));
  note->SetEndPoint(BvGePoint3d(x + 10, 0, 0));
  return note;
}

// Only the start point moves, which is enough to make the note differ from its element. The
// pointer is local, so it is gone before the caller saves. A failed ASSERT leaves this helper
// only, not the calling test.
void moveLine(BvDbObjectId id, double x) {
  BvDbObjectPointer<QXNoteLine> note(id, BvDb::kForWrite);
  ASSERT_TRUE(note);
  note->SetStartPoint(BvGePoint3d(x, 0, 0));
}

// The element of the document whose member name has that string value.
const Json::Value* findElement(const Json::Value& root, const char* member, const char* value) {
  // Elements may lack the member or hold a number there, so its presence and type are checked
  // before asString. The first match wins. The returned pointer leads into root and is valid only
  // while root lives unchanged.
  for (const Json::Value& element : root) {
    if (element.isMember(member) && element[member].isString() &&
        element[member].asString() == value)
      return &element;
  }
  return nullptr;
}

class SaveNotesTest : public NoteDrawingTest {};

TEST_F(SaveNotesTest, FirstSaveAddsEveryNoteAndASecondSaveWritesNothing) {
  addNote(modelSpace(), L"5", line(1));
  auto rect = std::make_unique<QXNoteRect>();
  rect->SetPoint(BvGePoint3d(0, 0, 0), BvGePoint3d(5, 5, 0));
  addNote(layoutSpace(), L"6", std::move(rect));

  // The outcome converts to true when the save wrote the file and to false when it did not,
  // whether nothing had changed or the save was cancelled. The tests below rely on both readings.
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  const Json::Value root = dataDocument();
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0u]["localId"].asString(), "5");
  EXPECT_EQ(root[0u]["state"].asInt(), 1);
  EXPECT_EQ(root[0u]["content"]["layoutname"].asString(), "Model");
  EXPECT_EQ(root[1u]["noteType"].asString(), "QXNoteRect");
  EXPECT_EQ(root[1u]["content"]["layoutname"].asString(), "Layout1");
  // spacename holds the handle of the block that owns the note, as text, while layoutname holds
  // the layout's name.
  EXPECT_EQ(root[1u]["content"]["spacename"].asString(), ToUtf8(layoutSpace().handle().toString()));

  const std::string written = ReadBytes(dataFile());
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {})) << "nothing changed";
  EXPECT_EQ(ReadBytes(dataFile()), written);
}

// A drawing without notes must not leave an empty data file beside it.
TEST_F(SaveNotesTest, NoNotesAndNoFileWritesNothing) {
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}));
  EXPECT_FALSE(FileExists(dataFile()));
}

void eraseNote(BvDbObjectId id) {
  BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
  ASSERT_TRUE(note);
  ASSERT_EQ(note->erase(), Bvad::eOk);
}

TEST_F(SaveNotesTest, MovedDeletedAndAddedNotesKeepWhatTheModuleDoesNotWrite) {
  const BvDbObjectId moved = addNote(modelSpace(), L"1044", line(0));
  addNote(modelSpace(), L"7", line(70));
  const BvDbObjectId withLocalId = addNote(modelSpace(), L"6", line(60));
  const BvDbObjectId withNumericId = addNote(modelSpace(), L"77", line(77));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  // The elements stand in the order the notes were added: 0 is note 1044, 1 is note 7, 2 is note 6
  // and 3 is note 77.
  Json::Value root = dataDocument();
  // Another program numbered two notes and added members; it turned one element into one
  // without a type and added a foreign element and a note of its own.
  root[0u]["id"] = 1044;
  // With state 0 the later move must show as 2. An element still in state 1 would stay at 1, as
  // ANoteOfANewerVersionKeepsTheFilesValues shows.
  root[0u]["state"] = 0;
  root[0u]["content"]["other"] = "kept";
  root[0u]["extra"] = true;
  // Without its type the element no longer matches the drawing's note 7, nor does the unknown type
  // appended below with the same localId. To the save, note 7 is therefore gone from the file.
  root[1u].removeMember("noteType");
  // The numeric id decides what becomes of the element when its note is erased: this one is kept
  // with state 3, while note 6, which has a localId only, is removed.
  root[3u]["id"] = 77;
  root.append(ParseJson(R"({"noteType":"QXNoteFoo","localId":"7","state":0})"));
  root.append(ParseJson(R"({"noteType":"QXNoteLine","localId":"12","state":0})"));
  WriteEncodedFile(dataFile(), Json::FastWriter().write(root));

  moveLine(moved, 3);
  eraseNote(withLocalId);
  eraseNote(withNumericId);
  addNote(layoutSpace(), L"8", line(80));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  root = dataDocument();
  // Four elements plus the two appended, less note 6, plus the new note 8. Removing note 6 moves
  // the later elements one place forward, so note 77 is now at index 2.
  ASSERT_EQ(root.size(), 6u);
  EXPECT_EQ(root[0u]["id"].asInt(), 1044);
  EXPECT_EQ(root[0u]["state"].asInt(), 2);
  EXPECT_EQ(root[0u]["content"]["ptstart"].asString(), "3.0000,0.0000,0.0000");
  EXPECT_EQ(root[0u]["content"]["other"].asString(), "kept");
  EXPECT_TRUE(root[0u]["extra"].asBool());
  // Reading a missing member through a non-const Json::Value adds it as null, and the save has
  // done so here. isMember has to come first, as the second operand would itself create the member
  // and hide the difference.
  EXPECT_TRUE(root[1u].isMember("noteType") && root[1u]["noteType"].isNull())
      << "the looked-at trace";
  EXPECT_EQ(root[1u]["localId"].asString(), "7");
  EXPECT_EQ(root[1u]["state"].asInt(), 1) << "the untyped element stays as it was";
  EXPECT_EQ(findElement(root, "localId", "6"), nullptr) << "a deleted note with a local id leaves";
  EXPECT_EQ(root[2u]["id"].asInt(), 77);
  EXPECT_EQ(root[2u]["state"].asInt(), 3) << "a deleted note with a numeric id stays as a marker";
  EXPECT_EQ(root[3u]["noteType"].asString(), "QXNoteFoo");
  EXPECT_EQ(root[3u]["state"].asInt(), 0) << "an unknown type is never touched";
  EXPECT_EQ(root[4u]["localId"].asString(), "12");
  EXPECT_EQ(root[4u]["state"].asInt(), 0)
      << "another program's note is not the drawing's to delete";
  // The drawing left note 7 alone and the file holds it no more: it stays deleted.
  EXPECT_EQ(root[5u]["localId"].asString(), "8");
  EXPECT_EQ(root[5u]["state"].asInt(), 1);
  EXPECT_EQ(root[5u]["content"]["layoutname"].asString(), "Layout1");

  // The deleted marker is marked again, so every later save rewrites the file; it never
  // comes back as an added note.
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  // Still six elements: neither the marker nor note 7 has been added again.
  EXPECT_EQ(dataDocument().size(), 6u);
}

TEST_F(SaveNotesTest, DuplicateIdsInDrawingAndFile) {
  addNote(modelSpace(), L"5", line(1));
  const BvDbObjectId second = addNote(modelSpace(), L"5", line(2));
  // Equal IDs inside one drawing are saved as they are; neither note gets a new one.
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  Json::Value root = dataDocument();
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[1u]["localId"].asString(), "5");

  // The file gains a third element "5" from another program: the first two match the
  // drawing's notes in order, the third is not the drawing's and stays.
  root.append(root[0u]);
  root[2u]["program"] = "other";
  WriteEncodedFile(dataFile(), Json::FastWriter().write(root));
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {})) << "nothing the drawing changed";
  // Only the second note changes, so only the second "5" in the file may: its x goes from 2 to 3
  // while the first keeps 1.
  moveLine(second, 3);
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  root = dataDocument();
  ASSERT_EQ(root.size(), 3u);
  EXPECT_EQ(root[0u]["content"]["ptstart"].asString(), "1.0000,0.0000,0.0000");
  EXPECT_EQ(root[1u]["content"]["ptstart"].asString(), "3.0000,0.0000,0.0000");
  EXPECT_EQ(root[2u]["program"].asString(), "other");
  EXPECT_EQ(root[2u]["state"].asInt(), 1);
}

TEST_F(SaveNotesTest, VersionWarningAnsweredBothWays) {
  const BvDbObjectId note = addNote(modelSpace(), L"5", line(1));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  // The file was written with noteVersion 1, so raising the module's version to 2 makes the next
  // write an upgrade, which needs consent.
  BvHostSettings::instance().setValue("NoteModule/Version", "2");
  moveLine(note, 4);
  const std::string before = ReadBytes(dataFile());
  int asked = 0;
  // The inner lambda runs after answering has returned, so it copies answer. It refers to asked,
  // which belongs to the test and outlives each save.
  const auto answering = [&asked](bool answer) {
    return SaveOptions{.confirmUpgrade = [&asked, answer] { return ++asked, answer; },
                       .confirmSetAside = {}};
  };
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}, answering(false)));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ReadBytes(dataFile()), before);
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {})) << "no question: cancelled";
  EXPECT_EQ(ReadBytes(dataFile()), before);
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}, answering(true)));
  // One question for each save that had a callback; the save without one was cancelled without
  // asking.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(dataDocument()[0u]["noteVersion"].asInt(), 2);
  EXPECT_EQ(dataDocument()[0u]["content"]["ptstart"].asString(), "4.0000,0.0000,0.0000");
}

// The file's version 3 is above the module's, so the file's values win over the drawing's move: x
// stays 1, not 9. The save still counts as having written, and neither the version nor the state
// is changed.
TEST_F(SaveNotesTest, ANoteOfANewerVersionKeepsTheFilesValues) {
  const BvDbObjectId note = addNote(modelSpace(), L"5", line(1));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  Json::Value root = dataDocument();
  root[0u]["noteVersion"] = 3;
  WriteEncodedFile(dataFile(), Json::FastWriter().write(root));
  moveLine(note, 9);
  int asked = 0;
  ASSERT_TRUE(SaveNotes(
      store_, WorkingDatabase(), {},
      SaveOptions{.confirmUpgrade = [&asked] { return ++asked, true; }, .confirmSetAside = {}}));
  EXPECT_EQ(asked, 0) << "no warning for a note the file has in a newer version";
  root = dataDocument();
  EXPECT_EQ(root[0u]["state"].asInt(), 1) << "an added note stays added";
  EXPECT_EQ(root[0u]["noteVersion"].asInt(), 3);
  EXPECT_EQ(root[0u]["content"]["ptstart"].asString(), "1.0000,0.0000,0.0000");
}

// The file does not store the head size, so the arrow never equals its element; the drawing
// has not changed it since the last save, though, and that is what counts.
TEST_F(SaveNotesTest, AnArrowWithItsOwnHeadSizeIsWrittenOnce) {
  auto arrow = std::make_unique<QXNoteArrow>();
  // A record read from the file gets the default head size of 22.5, so 30 makes the arrow differ
  // from its own element. A save that compared the two directly would rewrite the file each time.
  arrow->SetArrowSize(30.0);
  addNote(modelSpace(), L"5", std::move(arrow));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  const std::string written = ReadBytes(dataFile());
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}));
  EXPECT_EQ(ReadBytes(dataFile()), written);
  EXPECT_EQ(dataDocument()[0u]["state"].asInt(), 1);
}

TEST_F(SaveNotesTest, PictureCommentsDoNotCountButItsPositionDoes) {
  // State 0 lets the later move show as 2.
  writeDataDocument(
      R"([{"noteType":"QXNotePicture","localId":"5","state":0,"content":{"position":"1,1,0","layoutname":"Model",)"
      R"("content":[{"path":"a.png","comment":"old","fileKey":"k1"}]}}])");
  // Loading makes the drawing's note from the element, so the two agree and the save that follows
  // has nothing to write.
  ASSERT_TRUE(LoadNotes(store_, {}));
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}));
  BvDbObjectId picture;
  {
    BvDbObjectPointer<BvDbBlockTableRecord> model(modelSpace(), BvDb::kForRead);
    // The model space also lists erased entities, which are skipped; the picture just loaded is
    // what remains.
    for (const BvDbObjectId& id : model->entityIds())
      if (!id.isErased())
        picture = id;
  }
  {
    // The inner block ends the write access before the save that follows.
    BvDbObjectPointer<QXNotePictrue> note(picture, BvDb::kForWrite);
    ASSERT_TRUE(note);
    note->AddFile(L"/elsewhere/b.png", L"a new comment");  // not compared
  }
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}));
  {
    BvDbObjectPointer<QXNotePictrue> note(picture, BvDb::kForWrite);
    note->SetPosition(BvGePoint3d(2, 2, 0));
  }
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  const Json::Value root = dataDocument();
  EXPECT_EQ(root[0u]["state"].asInt(), 2);
  EXPECT_EQ(root[0u]["content"]["position"].asString(), "2.0000,2.0000,0.0000");
  // The list in the file stays as it was: the save that writes the new position adds neither b.png
  // nor its comment.
  EXPECT_EQ(root[0u]["content"]["content"],
            ParseJson(R"([{"path":"a.png","comment":"old","fileKey":"k1"}])"));
}

TEST_F(SaveNotesTest, SaveUnderANewNameWritesTheNewNamesFileOnly) {
  addNote(modelSpace(), L"5", line(1));
  // This element belongs to the old name. If the save merged with it, the new file would hold a
  // second element, the marker 1044.
  writeDataDocument(R"([{"noteType":"QXNoteLine","id":1044,"state":3}])");
  const std::string newDrawing = folder_.path() + "other/copy.dwg";
  // No drawing is saved there, only its path is passed, so the test makes the folder itself.
  std::filesystem::create_directories(folder_.path() + "other");
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), FromUtf8(newDrawing)));
  DocumentReadOutcome read = ReadDataDocument(DataFilePathFor(FromUtf8(newDrawing)));
  ASSERT_TRUE(read);
  Json::Value root = std::move(read.document);
  ASSERT_EQ(root.size(), 1u);
  EXPECT_EQ(root[0u]["localId"].asString(), "5");
  EXPECT_EQ(root[0u]["state"].asInt(), 1);
  EXPECT_EQ(dataDocument().size(), 1u) << "the old name's file is not touched";
}

TEST_F(SaveNotesTest, ANamedDrawingsLegacyFileIsMergedAndThenRemoved) {
  // The legacy file is note.a in the data file's folder. That folder need not exist yet, hence
  // create_directories.
  const std::string legacy = std::filesystem::path(dataFile()).replace_filename("note.a").string();
  std::filesystem::create_directories(std::filesystem::path(legacy).parent_path());
  WriteBytes(legacy, R"([{"noteType":"QXNoteLine","id":1044,"program":"kept","state":0,)"
                     R"("content":{"layoutname":"Model"}},)"
                     R"({"noteType":"QXNoteFoo","localId":"3"}])");
  ASSERT_TRUE(LoadNotes(store_, {}));
  // Two elements but one note: the unknown type is not brought into the drawing, yet it must
  // survive the merge below.
  const BvArray<BvDbObjectId> loaded = CollectNotes(database_.get());
  ASSERT_EQ(loaded.length(), 1);
  moveLine(loaded[0], 1);
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), FromUtf8(drawingPath_)));
  const Json::Value root = dataDocument();
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0u]["id"].asInt(), 1044);
  // This member is unknown to the module, so finding it proves that the legacy element was updated
  // and not written anew.
  EXPECT_EQ(root[0u]["program"].asString(), "kept");
  EXPECT_EQ(root[0u]["state"].asInt(), 2);
  EXPECT_EQ(root[1u]["noteType"].asString(), "QXNoteFoo");
  // The legacy file goes once its content is in the new one; otherwise the same notes would exist
  // in two files.
  EXPECT_FALSE(FileExists(legacy));
}

TEST_F(SaveNotesTest, AFileTheReaderRefusesIsKeptAndReplaced) {
  addNote(modelSpace(), L"5", line(1));
  const std::string refused =
      R"({"noteType":"QXNoteLine","localId":"9"})";  // an object, not an array of them
  writeDataDocument(refused);
  // The raw bytes are taken, not the text above, because the copy has to match the file exactly as
  // it lies on the disk.
  const std::string before = ReadBytes(dataFile());
  // No confirmSetAside is given, and the save still goes ahead: the refused file is set aside
  // under another name and a new one is written.
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  ASSERT_EQ(dataDocument().size(), 1u);
  EXPECT_EQ(dataDocument()[0u]["localId"].asString(), "5");
  int copies = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(dataFile()).parent_path())) {
    if (entry.path().filename().string().starts_with("note.b.unreadable-")) {
      ++copies;
      EXPECT_EQ(ReadBytes(entry.path().string()), before);
    }
  }
  // Exactly one copy, so the refused content is neither lost nor stored twice.
  EXPECT_EQ(copies, 1);
}

// The save of a closing drawing that is not the current one files its media records under that
// drawing.
TEST_F(SaveNotesTest, AClosingDrawingGetsTheMediaRecordsOfItsOwnFile) {
  // This database has no note entities, so any media record filed under it must come from its data
  // file.
  BvDbDatabase other;
  const std::string otherPath = folder_.path() + "other.dwg";
  ASSERT_EQ(other.saveAs(FromUtf8(otherPath).c_str()), Bvad::eOk);
  const BvString otherFile = DataFilePathFor(FromUtf8(otherPath));
  WriteEncodedFile(
      ToUtf8(otherFile),
      R"([{"noteType":"QXNotePicture","localId":"5","content":{"content":[{"path":"a.png","fileKey":"k"}]}}])");
  writeDataDocument(
      R"([{"noteType":"QXNotePicture","localId":"6","content":{"content":[{"path":"b.png","fileKey":"k"}]}}])");
  // Fills the media records of the current drawing first, so that the end of the test can show
  // that the other drawing's save left them alone.
  ASSERT_TRUE(store_.ReadNoteFile({}));

  (void)SaveNotes(store_, &other, FromUtf8(otherPath),
                  SaveOptions{.closing = true, .confirmUpgrade = {}, .confirmSetAside = {}});

  const std::vector<NoteRecord> otherMedia = store_.DrawingOf(&other).MediaRecords();
  // Both files use the key "k", so the local path and the localId tell the records apart: note 5
  // belongs to the other drawing and note 6 to the current one.
  ASSERT_EQ(otherMedia.size(), 1u);
  EXPECT_EQ(otherMedia[0].media().localPaths[0], FolderOfPath(otherFile) + L"a.png");
  const std::vector<NoteRecord> currentMedia = store_.DrawingOf(database_.get()).MediaRecords();
  ASSERT_EQ(currentMedia.size(), 1u);
  EXPECT_EQ(currentMedia[0].localId, L"6");
}

}  // namespace

namespace {

// What the drawing or another program did to a note between the last save and this one.
enum class Change { kNone, kMoved, kRemoved };

// inDrawing and inFile both happen after the first save, which is the common state the second save
// compares the two sides with.
struct MergeCase {
  const wchar_t* id;
  Change inDrawing;
  Change inFile;
  double expectedX;  // ptstart x of the note's element after the save; -1: no element
};

// Each note starts at x = 10; the drawing moves its notes to 20, the other program to 30.
TEST_F(SaveNotesTest, ASaveMergesTheDrawingsChangesWithTheFilesSinceTheLastSave) {
  // A side that left a note alone accepts what the other did: note 2 takes the file's 30, and note
  // 3 stays removed. Where both changed it, the drawing wins: note 5 ends at 20, note 6 is written
  // again although the file dropped it, and note 8 goes although the file moved it.
  const MergeCase cases[] = {
      {L"1", Change::kNone, Change::kNone, 10},       {L"2", Change::kNone, Change::kMoved, 30},
      {L"3", Change::kNone, Change::kRemoved, -1},    {L"4", Change::kMoved, Change::kNone, 20},
      {L"5", Change::kMoved, Change::kMoved, 20},     {L"6", Change::kMoved, Change::kRemoved, 20},
      {L"7", Change::kRemoved, Change::kNone, -1},    {L"8", Change::kRemoved, Change::kMoved, -1},
      {L"9", Change::kRemoved, Change::kRemoved, -1},
  };
  std::vector<BvDbObjectId> notes;
  for (const MergeCase& c : cases)
    notes.push_back(addNote(modelSpace(), c.id, line(10)));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));

  Json::Value root = dataDocument();
  // The array is built anew instead of deleting from root, so index i keeps meaning the same note
  // in cases, notes and root.
  Json::Value changed(Json::arrayValue);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Json::Value element = root[static_cast<Json::ArrayIndex>(i)];
    if (cases[i].inFile == Change::kRemoved)
      continue;
    if (cases[i].inFile == Change::kMoved)
      element["content"]["ptstart"] = "30.0000,0.0000,0.0000";
    changed.append(element);
  }
  // The drawing has never held note 50. Its ptstart lacks the four decimals, so a rewrite by the
  // module would show in the text compared below.
  changed.append(ParseJson(
      R"({"noteType":"QXNoteLine","localId":"50","state":1,"content":{"ptstart":"40,0,0"}})"));
  WriteEncodedFile(dataFile(), Json::FastWriter().write(changed));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].inDrawing == Change::kMoved)
      moveLine(notes[i], 20);
    if (cases[i].inDrawing == Change::kRemoved)
      eraseNote(notes[i]);
  }

  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  root = dataDocument();
  for (const MergeCase& c : cases) {
    const Json::Value* element = findElement(root, "localId", ToUtf8(c.id).c_str());
    if (c.expectedX < 0) {
      EXPECT_EQ(element, nullptr) << "note " << ToUtf8(c.id);
      continue;
    }
    ASSERT_NE(element, nullptr) << "note " << ToUtf8(c.id);
    EXPECT_EQ(ParsePoint((*element)["content"]["ptstart"].asString()).x, c.expectedX)
        << "note " << ToUtf8(c.id);
  }
  const Json::Value* added = findElement(root, "localId", "50");
  ASSERT_NE(added, nullptr) << "another program's note stays";
  EXPECT_EQ((*added)["content"]["ptstart"].asString(), "40,0,0");
  // The notes whose file values won must not look like new changes of the drawing, or each save
  // would write again.
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {})) << "a second save finds nothing to write";
}

// Another program created a note with the ID the drawing gave its own new note.
// After a save that wrote, the drawing holds what it wrote: a note another program changes
// afterwards keeps that change through a save of a drawing that did not touch it again.
TEST_F(SaveNotesTest, ASaveThatWroteIsWhatTheNextSaveMergesAgainst) {
  // Note 1 is written at 10 and then at 20, which makes the second save the state to merge
  // against.
  const BvDbObjectId moved = addNote(modelSpace(), L"1", line(10));
  addNote(modelSpace(), L"2", line(10));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  moveLine(moved, 20);
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));

  Json::Value root = dataDocument();
  root[0u]["content"]["ptstart"] = "30.0000,0.0000,0.0000";
  root[1u]["content"]["ptstart"] = "40.0000,0.0000,0.0000";
  WriteEncodedFile(dataFile(), Json::FastWriter().write(root));
  // Merged against the first save's 10, note 1 at 20 would pass for a change of the drawing and
  // overwrite the other program's 30.
  EXPECT_FALSE(SaveNotes(store_, WorkingDatabase(), {}))
      << "nothing the drawing changed since it wrote";
  root = dataDocument();
  EXPECT_EQ(root[0u]["content"]["ptstart"].asString(), "30.0000,0.0000,0.0000");
  EXPECT_EQ(root[1u]["content"]["ptstart"].asString(), "40.0000,0.0000,0.0000");
}

// The created note takes the place in the drawing of a note it erased, so that it is not the
// last of the drawing's notes.
TEST_F(SaveNotesTest, ACreatedNoteWhoseIdAnotherProgramTookGetsAFreshOne) {
  addNote(modelSpace(), L"1", line(10));
  const BvDbObjectId erased = addNote(modelSpace(), L"5", line(50));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  Json::Value root = dataDocument();
  root.append(ParseJson(
      R"({"noteType":"QXNoteLine","localId":"2","state":1,"content":{"ptstart":"40,0,0"}})"));
  // An element of an unknown type still uses up its ID: this 9 makes the next free one 10.
  root.append(ParseJson(R"({"noteType":"QXNoteFoo","id":9})"));
  WriteEncodedFile(dataFile(), Json::FastWriter().write(root));
  eraseNote(erased);
  // The drawing's new note claims "2", which the file has meanwhile given to another program's
  // note. Matched by ID alone, the save would take the two for one note and overwrite the other.
  const BvDbObjectId created = addNote(modelSpace(), L"2", line(20));

  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  root = dataDocument();
  // Note 1, the other program's note 2, the unknown type and the new note. The element of the
  // erased note 5 had no numeric id and is gone.
  ASSERT_EQ(root.size(), 4u) << Json::FastWriter().write(root);
  EXPECT_EQ(root[1u]["content"]["ptstart"].asString(), "40,0,0") << "the other program's note";
  EXPECT_EQ(root[3u]["localId"].asString(), "10")
      << "above every ID of drawing and file, of any type";
  EXPECT_EQ(root[3u]["content"]["ptstart"].asString(), "20.0000,0.0000,0.0000");
  BvDbObjectPointer<QXNoteBase> note(created, BvDb::kForRead);
  ASSERT_TRUE(note);
  // If the entity kept "2", the next save would match it to the other program's note.
  EXPECT_EQ(note->GetID(), L"10") << "the note entity carries its new ID";
}

}  // namespace

namespace {

// A media note no data file knows (its files were never stored) is written without them, and
// the save says which one.
TEST_F(SaveNotesTest, AMediaNoteWithoutStoredFilesIsWrittenAsItIsAndNamed) {
  auto picture = std::make_unique<QXNotePictrue>();
  // The file is only named in the drawing and no data file has a key for it, so there is no entry
  // to write.
  picture->AddFile(L"/elsewhere/a.png", L"door");
  addNote(modelSpace(), L"5", std::move(picture));
  const BvTranscriptCapture transcript;
  const SaveOutcome outcome = SaveNotes(store_, WorkingDatabase(), {});
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome.mediaWithoutFiles(), std::vector<BvString>{L"5"});
  EXPECT_EQ(transcript.text(), "") << "the caller prints the line";
  const Json::Value root = dataDocument();
  ASSERT_EQ(root.size(), 1u);
  // The outer content object is written; what is absent is the list of files inside it.
  EXPECT_FALSE(root[0u]["content"].isMember("content"));
}

}  // namespace

namespace {

// A process that held the lock and died leaves note.lock behind, and it does not hold up a save.
TEST_F(SaveNotesTest, ALockFileLeftByADeadProcessDoesNotBlock) {
  addNote(modelSpace(), L"5", line(1));
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  // The lock file lies beside the data file.
  const std::string lockFile =
      (std::filesystem::path(dataFile()).parent_path() / "note.lock").string();
  ASSERT_TRUE(FileExists(lockFile)) << "made with the folder";
  // The child uses plain system calls and leaves through _exit, so it runs no exit handlers and
  // does not flush the output buffers it shares with the test. Its exit code says whether it
  // really got the lock.
  const pid_t holder = fork();
  if (holder == 0) {
    const int fd = open(lockFile.c_str(), O_RDWR);
    _exit(fd >= 0 && flock(fd, LOCK_EX) == 0 ? 0 : 1);  // dies holding the lock
  }
  int status = 0;
  // Waiting makes sure the holder is dead before the save starts. The kernel drops a flock lock
  // when the process ends, while the file itself stays, so the mere presence of note.lock must not
  // be taken for a held lock.
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  addNote(modelSpace(), L"6", line(2));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  // The limit turns a save that waits for the dead holder into a failure, even if it gives up in
  // the end and writes.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(dataDocument().size(), 2u);
}

}  // namespace

namespace {

// A note of the drawing on a locked layer of its own is not erased by a load; the data file does
// not hold it. It is the drawing's, not one deleted elsewhere: the next save writes it.
TEST_F(SaveNotesTest, ANoteTheLoadCouldNotEraseThatTheFileLacksIsWritten) {
  {
    // The layer has to be in the table before the note can be put on it by name.
    BvDbObjectPointer<BvDbLayerTable> table(database_->layerTableId(), BvDb::kForWrite);
    ASSERT_TRUE(table);
    auto layer = std::make_unique<BvDbLayerTableRecord>();
    layer->setName(L"Locked");
    layer->setIsLocked(true);
    ASSERT_TRUE(AppendNewObject(layer, [&](BvDbLayerTableRecord* r) { return table->add(r); }));
  }
  auto locked = line(90);
  // The layer is set while the note is not yet in the drawing.
  ASSERT_EQ(locked->setLayer(L"Locked"), Bvad::eOk);
  addNote(modelSpace(), L"9", std::move(locked));
  // The file has note 1 only. A save that took each note missing from the file for one deleted
  // elsewhere would lose note 9.
  writeDataDocument(
      R"([{"noteType":"QXNoteLine","localId":"1","content":{"layoutname":"Model"}}])");
  ASSERT_TRUE(LoadNotes(store_, {}));
  ASSERT_EQ(drawingRecords().size(), 2u) << "note 9 stays, note 1 is loaded";

  ASSERT_TRUE(SaveNotes(store_, WorkingDatabase(), {}));
  const Json::Value document = dataDocument();
  const Json::Value* written = findElement(document, "localId", "9");
  ASSERT_NE(written, nullptr);
  // State 1 marks note 9 as added, since the file has not held it before.
  EXPECT_EQ((*written)["state"].asInt(), 1);
}

}  // namespace

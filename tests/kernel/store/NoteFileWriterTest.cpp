// Applying records to a data file element by element, and what a save keeps of a file it
// cannot read or of a legacy file.
#include "StoreTestSupport.h"

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/record/RecordJson.h>
#include <store/record/TextEncoding.h>
#include <store/save/NoteSave.h>

#include <bvad/QxGlSystem.h>

#include <json/reader.h>
#include <json/writer.h>

#include <filesystem>

namespace {

// Runs WriteNoteFile against files on disk and compares the resulting document with an expected
// one as parsed JSON, so member order and spacing do not matter. A test puts a file in place,
// passes records built by lineRecord, and decodes the result with writtenDocument. lineElement
// spells out the element such a record becomes, so it and lineRecord must change together. Files
// the writer cannot read are followed through the copies it leaves beside the data file.
Json::Value parse(const std::string& text) {
  Json::Value root;
  Json::Reader reader;
  EXPECT_TRUE(reader.parse(text, root)) << text;
  return root;
}

// Only the ID, the state and the start x vary. The other values set here reappear as fixed text in
// lineElement.
NoteRecord lineRecord(const wchar_t* id, NoteState state, double x = 0.0) {
  NoteRecord record;
  record.noteType = NoteTypeLine;
  record.localId = id;
  record.state = state;
  record.style.linetype = L"Continuous";
  record.spacename = L"70";
  record.layoutname = L"Model";
  record.ptstart = BvGePoint3d(x, 0.0, 0.0);
  return record;
}

class NoteFileWriterTest : public StoreTest {
protected:
  std::string notePath() const { return folder_.path() + "abc/note.b"; }
  BvString wideNotePath() const { return FromUtf8(notePath()); }

  // The document of the encoded file at path.
  static Json::Value writtenDocument(const std::string& path) {
    DocumentReadOutcome read = ReadDataDocument(FromUtf8(path));
    EXPECT_TRUE(read) << path;
    // The move is needed because a member of a local object is not moved implicitly on return;
    // without it the whole document would be copied.
    return std::move(read.document);
  }

  // Call this only once the folder exists, since directory_iterator throws on a missing one. Only
  // the marker inside the name is matched, so the tests do not depend on what follows it.
  std::vector<std::string> unreadableCopies() const {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path() + "abc")) {
      const std::string name = entry.path().filename().string();
      if (name.find(".unreadable-") != std::string::npos)
        copies.push_back(entry.path().string());
    }
    return copies;
  }

  NoteStore store_;
};

// The expected line element of lineRecord(id, state, x), as RecordToJson writes it.
std::string lineElement(const char* extra, const char* state, const char* x) {
  // The extra text holds the ID member with its trailing comma, and x is the whole part of the
  // coordinate: "3" becomes "3.0000,0.0000,0.0000".
  return std::string("{") + extra +
         R"("content":{"layoutname":"Model","linecolor":0,"linetype":"Continuous",)" +
         R"("lineweight":4.0,"ptend":"0.0000,0.0000,0.0000","ptstart":")" + x +
         R"(.0000,0.0000,0.0000","spacename":"70"},"noteType":"QXNoteLine","noteVersion":1,"state":)" +
         state + R"(,"userId":0})";
}

TEST_F(NoteFileWriterTest, FirstWriteCreatesTheFolderAndAddsEveryNote) {
  // The records are marked unchanged, yet both are written with state 1: a record that meets no
  // element is added even if its own state asks for no change.
  ASSERT_TRUE(WriteNoteFile(
      store_, {lineRecord(L"5", NoteStateUnchanged, 1), lineRecord(L"6", NoteStateUnchanged, 2)},
      wideNotePath()));
  EXPECT_EQ(writtenDocument(notePath()),
            parse("[" + lineElement(R"("localId":"5",)", "1", "1") + "," +
                  lineElement(R"("localId":"6",)", "1", "2") + "]"));
  EXPECT_TRUE(unreadableCopies().empty()) << "nothing was there to keep";
}

// Every outcome of the element pass, with the null members that looking at an element leaves.
TEST_F(NoteFileWriterTest, ElementPassKeepsWhatItDoesNotWrite) {
  // The "x" members number the elements and belong to no record, so they show which elements
  // survive and that foreign members are kept.
  const std::string file =
      "[" + std::string(R"({"noteType":"QXNoteFoo","localId":"1","x":1},)") +  // unknown type
      R"({"localId":"2","x":2},)" +                                            // no type
      R"({"noteType":"QXNoteLine","localId":"3","x":3},)" +                    // not in records
      R"({"noteType":"QXNoteLine","localId":"4","x":4},)" +                    // state 0
      R"({"noteType":"QXNoteLine","id":1044,"localId":"9","x":5,"content":{"other":1}},)" +  // state
                                                                                             // 2
      R"({"noteType":"QXNoteLine","id":77,"x":6},)" +              // state 3, numeric id
      R"({"noteType":"QXNoteLine","localId":"8","x":7},)" +        // state 3, no id
      R"({"noteType":"QXNoteLine","id":0,"localId":"4","x":8})" +  // a second "4"
      "]";
  WriteEncodedFile(notePath(), file);
  // The records decide by state what happens to the element with their ID. "12" meets no element
  // and is appended at the end, while "8" makes its element leave the array because that element
  // has no numeric ID to keep as a marker.
  const std::vector<NoteRecord> records = {
      lineRecord(L"4", NoteStateUnchanged), lineRecord(L"1044", NoteStateModified, 3),
      lineRecord(L"77", NoteStateDeleted),  lineRecord(L"8", NoteStateDeleted),
      lineRecord(L"2", NoteStateDeleted),  // its element has no type: never met, never written
      lineRecord(L"12", NoteStateAdded, 4),
  };
  ASSERT_TRUE(WriteNoteFile(store_, records, wideNotePath()));

  // The element is found by its numeric ID 1044, not by its localId "9", which stays as it was.
  // The record's values are laid over the old content, so "other":1 survives inside it.
  const std::string modified =
      R"({"content":{"layoutname":"Model","linecolor":0,"linetype":"Continuous","lineweight":4.0,)"
      R"("other":1,"ptend":"0.0000,0.0000,0.0000","ptstart":"3.0000,0.0000,0.0000","spacename":"70"},)"
      R"("id":1044,"localId":"9","noteType":"QXNoteLine","noteVersion":1,"state":2,"userId":0,"x":5})";
  // A deleted note with a numeric ID stays in the file as a marker: the element of 77 gets state 3
  // and the record's values.
  const std::string deletedMarker =
      R"({"content":{"layoutname":"Model","linecolor":0,"linetype":"Continuous","lineweight":4.0,)"
      R"("ptend":"0.0000,0.0000,0.0000","ptstart":"0.0000,0.0000,0.0000","spacename":"70"},)"
      R"("id":77,"noteType":"QXNoteLine","noteVersion":1,"state":3,"userId":0,"x":6})";
  // Looking up a missing member leaves it as null, hence "noteType":null for "2" and "id":null for
  // "3" and "4". Element "3" has no record and is marked with state 3 but keeps its other members.
  // The second "4" is marked too, although record "4" is unchanged: the first element has already
  // used that record.
  const std::string expected =
      "[" + std::string(R"({"noteType":"QXNoteFoo","localId":"1","x":1},)") +
      R"({"noteType":null,"localId":"2","x":2},)" +
      R"({"noteType":"QXNoteLine","id":null,"localId":"3","state":3,"x":3},)" +
      R"({"noteType":"QXNoteLine","id":null,"localId":"4","x":4},)" + modified + "," +
      deletedMarker + "," + R"({"noteType":"QXNoteLine","id":0,"localId":"4","state":3,"x":8},)" +
      lineElement(R"("localId":"12",)", "1", "4") + "]";
  EXPECT_EQ(writtenDocument(notePath()), parse(expected));
}

TEST_F(NoteFileWriterTest, AnElementWithoutTypeDoesNotGrowTheFileAtEverySave) {
  WriteEncodedFile(notePath(), R"([{"localId":"2"},{"noteType":"QXNoteLine","localId":"3"}])");
  // Growth would show only over repeated rounds, each of which reads what the last one wrote.
  for (int save = 0; save < 3; ++save) {
    ReadOutcome read =
        store_.ReadNoteFile(wideNotePath(), NoteFileOwner{WorkingDatabase(), L"/n/"});
    ASSERT_TRUE(read);
    std::vector<NoteRecord>& records = read.notes.records;
    // The first save removes "3", which has no numeric ID. The untyped "2" matches no record and
    // stays, and its own record must not be appended as a new note, or the file would gain an
    // element per round.
    for (NoteRecord& record : records)
      record.state = NoteStateDeleted;  // no note of the drawing has either ID
    ASSERT_TRUE(WriteNoteFile(store_, records, wideNotePath()));
  }
  EXPECT_EQ(writtenDocument(notePath()), parse(R"([{"localId":"2","noteType":null}])"));
}

// Elements the reader could not read stay exactly as they are, beside the written records.
TEST_F(NoteFileWriterTest, ElementsWithAWrongMemberTypeAreKeptUntouched) {
  // One element has a number as its type, the other a string as its numeric ID. Neither may gain
  // null members or state 3, which a readable element without a record would get.
  const std::string kept = R"([{"noteType":5,"localId":"3"},{"noteType":"QXNoteLine","id":"7"}])";
  WriteEncodedFile(notePath(), kept);
  ASSERT_TRUE(WriteNoteFile(store_, {lineRecord(L"5", NoteStateUnchanged)}, wideNotePath()));
  Json::Value expected = parse(kept);
  expected.append(parse(lineElement(R"("localId":"5",)", "1", "0")));
  EXPECT_EQ(writtenDocument(notePath()), expected);
  EXPECT_TRUE(unreadableCopies().empty());
}

// A file that cannot be read is kept under a new name before the records replace it.
TEST_F(NoteFileWriterTest, UnreadableFileIsKeptBeforeItIsReplaced) {
  const char* unreadable[] = {
      "garbage that is no encoded file",  // undecodable
      R"({"noteType":"QXNoteLine"})",     // JSON the reader refuses: no array
      R"([{"noteType":"QXNoteLine"},7])",
  };
  for (const char* content : unreadable) {
    // Clearing the folder drops the copy of the previous round, so exactly one copy is expected in
    // each.
    std::filesystem::remove_all(folder_.path() + "abc");
    // The garbage goes to disk as plain bytes so that decoding fails. The other texts are encoded
    // properly and are refused only for their JSON structure.
    if (std::string(content).starts_with("garbage"))
      WriteBytes(notePath(), content);
    else
      WriteEncodedFile(notePath(), content);
    // Raw bytes are taken before the save, because the copy must equal the file itself and not
    // just its decoded content.
    const std::string before = ReadBytes(notePath());
    ASSERT_TRUE(WriteNoteFile(store_, {lineRecord(L"5", NoteStateUnchanged)}, wideNotePath()))
        << content;
    const std::vector<std::string> copies = unreadableCopies();
    ASSERT_EQ(copies.size(), 1u) << content;
    EXPECT_EQ(ReadBytes(copies[0]), before) << content;
    EXPECT_EQ(writtenDocument(notePath()),
              parse("[" + lineElement(R"("localId":"5",)", "1", "0") + "]"));
  }
  // A second replacement keeps a second copy; none is overwritten.
  WriteBytes(notePath(), "garbage again");
  ASSERT_TRUE(WriteNoteFile(store_, {lineRecord(L"5", NoteStateUnchanged)}, wideNotePath()));
  EXPECT_EQ(unreadableCopies().size(), 2u);
}

TEST_F(NoteFileWriterTest, LegacyFileBesideAMissingEncodedFileIsMerged) {
  // The legacy file is plain JSON, so it is written without encoding, and no note.b exists beside
  // it.
  WriteBytes(folder_.path() + "abc/note.a",
             R"([{"noteType":"QXNoteLine","id":1044,"other":"kept"},{"noteType":"QXNoteFoo"}])");
  ASSERT_TRUE(WriteNoteFile(store_, {lineRecord(L"1044", NoteStateUnchanged)}, wideNotePath()));
  // The unchanged record matches the numeric ID 1044, so the element is neither rewritten nor
  // added twice. The element of unknown type comes across as well.
  EXPECT_EQ(
      writtenDocument(notePath()),
      parse(R"([{"noteType":"QXNoteLine","id":1044,"other":"kept"},{"noteType":"QXNoteFoo"}])"));
  // The legacy file goes once its elements are in note.b, so a later save cannot merge them again.
  EXPECT_FALSE(FileExists(folder_.path() + "abc/note.a"));
}

TEST_F(NoteFileWriterTest, WithoutTheNoteServiceNothingChanges) {
  WriteBytes(notePath(), "garbage");
  // The switch sits on a shared instance that outlives this test. It is turned on again before the
  // remaining checks, and the check in between is an EXPECT, since a failing ASSERT would return
  // and leave the service off for later tests.
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  EXPECT_FALSE(WriteNoteFile(store_, {lineRecord(L"5", NoteStateUnchanged)}, wideNotePath()));
  CQxGlSystem::instance()->setViewerServiceEnabled(true);
  // These bytes would otherwise be copied aside and replaced, so the save must give up before
  // either step.
  EXPECT_EQ(ReadBytes(notePath()), "garbage");
  EXPECT_TRUE(unreadableCopies().empty());
}

}  // namespace

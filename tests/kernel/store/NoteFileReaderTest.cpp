// Reading the records of a data file, and what a failed read leaves alone.
#include "StoreTestSupport.h"

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/record/TextEncoding.h>

namespace {

// Encodes JSON texts into a data file, reads them through a NoteStore and checks both the returned
// outcome and what the store keeps from it. The kept state is the media records of a drawing,
// found by its database pointer, and the highest note ID. GoogleTest builds a new fixture for each
// test, so store_ starts empty and state carries over only between the reads within one test.
class NoteFileReaderTest : public StoreTest {
protected:
  // The path is the same at every call, so a test must read one text before it writes the next.
  BvString writeFile(const std::string& text) {
    const std::string path = folder_.path() + "notes/note.b";
    WriteEncodedFile(path, text);
    return FromUtf8(path);
  }

  NoteStore store_;
  // Differs from the folder the data file is written to, so the expected media paths prove that
  // they are built from the owner's folder.
  const BvString noteFolder_ = L"/drawings/abc/";
};

// Six elements give four records: the unknown type is left out, and so is picture "6", whose
// content has no fileKey.
constexpr char kMixedFile[] = R"([
  {"noteType":"QXNoteLine","localId":"3","content":{"ptstart":"1,2,3"}},
  {"noteType":"QXNoteUnknown","localId":"900"},
  {"localId":"4"},
  {"noteType":"QXNotePicture","id":1044,"localId":"5","content":{"content":[{"path":"p.png","fileKey":"k"}]}},
  {"noteType":"QXNotePicture","localId":"6","content":{"content":[{"path":"q.png"}]}},
  {"noteType":"QXNoteVoice","localId":"7","content":{"content":[{"path":"v.amr","fileKey":"kv"}]}}
])";

TEST_F(NoteFileReaderTest, KeepsKnownAndUntypedRecordsAndCachesMedia) {
  const ReadOutcome read =
      store_.ReadNoteFile(writeFile(kMixedFile), NoteFileOwner{WorkingDatabase(), noteFolder_});
  ASSERT_TRUE(read);
  const std::vector<NoteRecord>& records = read.notes.records;
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].localId, L"3");
  EXPECT_EQ(records[1].noteType, NoteTypeNone);
  // The element has "id":1044 and "localId":"5"; the numeric ID wins.
  EXPECT_EQ(records[2].localId, L"1044");
  EXPECT_EQ(records[2].media().localPaths[0], L"/drawings/abc/p.png");
  // The file names v.amr, but the local path of a voice note ends in .wav.
  EXPECT_EQ(records[3].media().localPaths[0], L"/drawings/abc/v.wav");
  EXPECT_EQ(read.notes.highestId, 1044) << "skipped elements still count";
  EXPECT_EQ(store_.HighestNoteId(), 1044) << "the store keeps the highest ID read";

  const std::vector<NoteRecord> media = store_.DrawingOf(WorkingDatabase()).MediaRecords();
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].localId, L"1044");
  EXPECT_EQ(media[1].localId, L"7");
}

// An element with a member of the wrong type is left out and raises no note ID; the others
// are read.
TEST_F(NoteFileReaderTest, ElementsWithAWrongMemberTypeAreSkippedAndCounted) {
  const ReadOutcome read = store_.ReadNoteFile(
      writeFile(R"([{"noteType":"QXNoteLine","localId":"5000","content":{"ptstart":1}},)"
                R"({"noteType":"QXNoteLine","localId":"3"},)"
                R"({"noteType":"QXNoteLine","localId":"6000","userId":"7"}])"),
      NoteFileOwner{WorkingDatabase(), noteFolder_});
  ASSERT_TRUE(read);
  ASSERT_EQ(read.notes.records.size(), 1u);
  EXPECT_EQ(read.notes.records[0].localId, L"3");
  // These are zero-based positions in the file's array, not note IDs.
  EXPECT_EQ(read.notes.unreadable, (std::vector<Json::ArrayIndex>{0, 2}));
  EXPECT_EQ(store_.HighestNoteId(), 3);
}

// Each drawing's media records are its own: dropping one drawing leaves the others'.
TEST_F(NoteFileReaderTest, DroppingADrawingDropsOnlyItsMediaRecords) {
  // The pointers serve only as keys that tell drawings apart. They point at no database and must
  // not be dereferenced.
  BvDbDatabase* const drawings[] = {reinterpret_cast<BvDbDatabase*>(16),
                                    reinterpret_cast<BvDbDatabase*>(32)};
  for (BvDbDatabase* drawing : drawings)
    ASSERT_TRUE(store_.ReadNoteFile(writeFile(kMixedFile), NoteFileOwner{drawing, noteFolder_}));
  store_.DropDrawing(reinterpret_cast<BvDbDatabase*>(48));  // none kept
  EXPECT_EQ(store_.DrawingOf(drawings[0]).MediaRecords().size(), 2u);
  store_.DropDrawing(drawings[0]);
  // FindDrawing can answer null for a drawing that is not kept, which the result of DrawingOf
  // could not show.
  EXPECT_EQ(store_.FindDrawing(drawings[0]), nullptr);
  EXPECT_EQ(store_.DrawingOf(drawings[1]).MediaRecords().size(), 2u);
}

TEST_F(NoteFileReaderTest, AFailedReadChangesNothing) {
  // A good read comes first so that the failed ones have something to lose: two media records and
  // the highest ID 1044.
  ASSERT_TRUE(
      store_.ReadNoteFile(writeFile(kMixedFile), NoteFileOwner{WorkingDatabase(), noteFolder_}));
  // The ID 5000 is above 1044, so taking even one element of a refused file would show. In the
  // second text a single element that is no object refuses the whole file, whereas a member of the
  // wrong type costs only its own element.
  const char* badFiles[] = {
      R"({"localId":"5000"})",
      R"([{"localId":"5000"},7])",
      "not json",
  };
  for (const char* bad : badFiles) {
    const ReadOutcome read =
        store_.ReadNoteFile(writeFile(bad), NoteFileOwner{WorkingDatabase(), noteFolder_});
    EXPECT_FALSE(read) << bad;
    EXPECT_TRUE(read.notes.records.empty()) << bad;
    EXPECT_TRUE(read.document.isNull()) << bad;
    EXPECT_EQ(store_.DrawingOf(WorkingDatabase()).MediaRecords().size(), 2u) << bad;
    EXPECT_EQ(store_.HighestNoteId(), 1044) << bad;
  }
  const ReadOutcome missing = store_.ReadNoteFile(noteFolder_ + L"missing/note.b",
                                                  NoteFileOwner{WorkingDatabase(), noteFolder_});
  EXPECT_EQ(missing.status, DataReadStatus::kCannotOpen);
  EXPECT_EQ(store_.DrawingOf(WorkingDatabase()).MediaRecords().size(), 2u);
}

}  // namespace

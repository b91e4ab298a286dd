// Reading the records of a data file, and what a failed read leaves alone.
#include "StoreTestSupport.h"

#include <store/NoteStore.h>

namespace {

class NoteFileReaderTest : public StoreTest {
protected:
  BvString writeFile(const std::string& text) {
    const std::string path = folder_.path() + "notes/note.b";
    WriteEncodedFile(path, text);
    return NoteStore::FromUtf8(path);
  }

  NoteStore store_;
  const BvString noteFolder_ = L"/drawings/abc/";
};

constexpr char kMixedFile[] = R"([
  {"noteType":"QXNoteLine","localId":"3","content":{"ptstart":"1,2,3"}},
  {"noteType":"QXNoteUnknown","localId":"900"},
  {"localId":"4"},
  {"noteType":"QXNotePicture","id":1044,"localId":"5","content":{"content":[{"path":"p.png","fileKey":"k"}]}},
  {"noteType":"QXNotePicture","localId":"6","content":{"content":[{"path":"q.png"}]}},
  {"noteType":"QXNoteVoice","localId":"7","content":{"content":[{"path":"v.amr","fileKey":"kv"}]}}
])";

TEST_F(NoteFileReaderTest, KeepsKnownAndUntypedRecordsAndCachesMedia) {
  std::vector<NoteRecord> records(3);
  ASSERT_TRUE(store_.ReadNoteFile(records, writeFile(kMixedFile),
                                  NoteStore::NoteFileOwner{NoteStore::curDatabase(), noteFolder_}));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].localId, L"3");
  EXPECT_EQ(records[1].noteType, NoteTypeNone);
  EXPECT_EQ(records[2].localId, L"1044");
  EXPECT_EQ(records[2].localPaths[0], L"/drawings/abc/p.png");
  EXPECT_EQ(records[3].localPaths[0], L"/drawings/abc/v.wav");
  EXPECT_EQ(store_.HighestNoteId(), 1044) << "skipped elements still count";

  const std::vector<NoteRecord> media = store_.GetMediaRecords(NoteStore::curDatabase());
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].localId, L"1044");
  EXPECT_EQ(media[1].localId, L"7");
}

TEST_F(NoteFileReaderTest, AFailedReadChangesNothing) {
  std::vector<NoteRecord> records;
  ASSERT_TRUE(store_.ReadNoteFile(records, writeFile(kMixedFile),
                                  NoteStore::NoteFileOwner{NoteStore::curDatabase(), noteFolder_}));
  const char* badFiles[] = {
      R"([{"localId":"5000"},{"noteType":"QXNoteLine","content":{"ptstart":1}}])",
      R"([{"localId":"5000"},{"noteType":"QXNoteLine","userId":"7"}])",
      R"({"localId":"5000"})",
      R"([{"localId":"5000"},7])",
      "not json",
  };
  for (const char* bad : badFiles) {
    EXPECT_FALSE(store_.ReadNoteFile(
        records, writeFile(bad), NoteStore::NoteFileOwner{NoteStore::curDatabase(), noteFolder_}))
        << bad;
    EXPECT_EQ(records.size(), 4u) << bad;
    EXPECT_EQ(store_.GetMediaRecords(NoteStore::curDatabase()).size(), 2u) << bad;
    EXPECT_EQ(store_.HighestNoteId(), 1044) << bad;
  }
  EXPECT_FALSE(
      store_.ReadNoteFile(records, noteFolder_ + L"missing/note.b",
                          NoteStore::NoteFileOwner{NoteStore::curDatabase(), noteFolder_}));
  EXPECT_EQ(records.size(), 4u);
}

}  // namespace

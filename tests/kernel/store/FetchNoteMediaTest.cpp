// Making a media note's files local: which files are fetched, with which of the host's
// downloads, and the outcome that sums a failed note up.
#include "LoopbackHttpServer.h"
#include "StoreTestSupport.h"

#include <drawing/WorkingDatabase.h>
#include <host/DownloadTexts.h>
#include <store/NoteStore.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/media/NoteMediaFetch.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxGlSystem.h>

namespace {

// Checks that FetchNoteMedia brings a note's missing media files into its folder and reports the
// result. The notes below are written to an encoded note.b and read into the store, and a loopback
// HTTP server plays the media host, answering under the file keys. Tests place files on disk,
// change the server's replies or switch the note service off, then look at the requests made, the
// files present and the outcome.
constexpr char kMediaNotes[] = R"([
  {"noteType":"QXNotePicture","localId":"10","content":{"content":[
    {"path":"a.png","fileKey":"ka","comment":"A"},
    {"path":"b.png","fileKey":"kb","comment":"B"},
    {"path":"c.png","fileKey":"kc","comment":"C"}]}},
  {"noteType":"QXNoteVoice","localId":"11","content":{"content":[
    {"path":"memo.m4a","fileKey":"kmemo","second":2}]}},
  {"noteType":"QXNoteVideo","localId":"12","content":{"content":[
    {"path":"one.webm","fileKey":"kone","coverPath":"one.png","coverKey":"kcover1"},
    {"path":"two.webm","fileKey":"ktwo","coverPath":"two.png","coverKey":"kcover2"}]}},
  {"noteType":"QXNotePicture","localId":"13","content":{"content":[
    {"path":"../outside.png","fileKey":"kout"},
    {"path":"gone.png","fileKey":"kgone"}]}},
  {"noteType":"QXNoteLine","localId":"14","content":{"ptstart":"0,0,0"}}
])";

class FetchNoteMediaTest : public StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Downloads must go to the loopback server, so its address is set before a test fetches
    // anything.
    BvHostSettings::instance().setValue("NoteService/MediaUrl", server_.baseUrl());
    WriteEncodedFile(noteFolder_ + "note.b", kMediaNotes);
    ASSERT_TRUE(store_.ReadNoteFile(FromUtf8(noteFolder_ + "note.b"),
                                    NoteFileOwner{WorkingDatabase(), FromUtf8(noteFolder_)}));
    // Each reply's body is its own key, so a file's content tells which download filled it. The
    // keys kone, ktwo, kout and kgone get no reply here.
    for (const char* key : {"ka", "kb", "kc", "kmemo", "kcover1", "kcover2"})
      server_.serve(std::string("/") + key, LoopbackResponse::ofBody(key));
  }

  // FetchNoteMedia's answer; it prints nothing (and the fixture fails on any message box).
  MediaFetchOutcome fetch(const wchar_t* noteId) {
    const BvTranscriptCapture capture;
    const MediaFetchOutcome outcome = FetchNoteMedia(store_, noteId);
    EXPECT_EQ(capture.text(), "");
    return outcome;
  }
  static std::wstring failureText(const MediaFetchOutcome& outcome) {
    return media_texts::DownloadFailureText(outcome.keyMissing, outcome.pathMissing);
  }
  std::string local(const std::string& name) const { return noteFolder_ + name; }

  LoopbackHttpServer server_;
  NoteStore store_;
  // It is built from folder_, a base class member, which is ready before the members of this
  // class.
  const std::string noteFolder_ = folder_.path() + "notes/";
};

// Files already on disk are neither requested nor overwritten, so of three pictures only c.png is
// downloaded.
TEST_F(FetchNoteMediaTest, OnlyMissingFilesAreFetched) {
  WriteBytes(local("a.png"), "on disk");
  WriteBytes(local("b.png"), "on disk");
  EXPECT_TRUE(fetch(L"10"));
  EXPECT_EQ(server_.requests(), std::vector<std::string>{"/kc"});
  EXPECT_EQ(ReadBytes(local("c.png")), "kc");
  EXPECT_EQ(ReadBytes(local("a.png")), "on disk");

  EXPECT_TRUE(fetch(L"10"));
  EXPECT_EQ(server_.requests().size(), 1u) << "all files on disk: no download";
}

TEST_F(FetchNoteMediaTest, AVoiceNoteFetchesItsWavFileAsARecording) {
  // The length 16 is given because the header holds zero bytes; without it the string would end
  // after five characters.
  server_.serve("/kmemo", LoopbackResponse::ofBody(std::string("RIFF\x24\0\0\0WAVEfmt ", 16)));
  EXPECT_TRUE(fetch(L"11"));
  // The record names memo.m4a, but the file is looked for and kept as memo.wav.
  EXPECT_TRUE(FileExists(local("memo.wav")));
  EXPECT_FALSE(FileExists(local("memo.m4a")));
}

// Fetched as a recording, bytes that are none are not kept: the host converts what it fetches.
TEST_F(FetchNoteMediaTest, AVoiceNoteFailsOnBytesThatAreNoRecording) {
  server_.serve("/kmemo", LoopbackResponse::ofBody("no sound at all"));
  EXPECT_TRUE(fetch(L"11").failed());
  EXPECT_FALSE(FileExists(local("memo.wav")));
}

// Both covers are requested in the order of the record, while the clips themselves are left alone.
TEST_F(FetchNoteMediaTest, AVideoNoteFetchesItsCoversOnly) {
  EXPECT_TRUE(fetch(L"12"));
  EXPECT_EQ(server_.requests(), (std::vector<std::string>{"/kcover1", "/kcover2"}));
  EXPECT_TRUE(FileExists(local("one.png")));
  EXPECT_FALSE(FileExists(local("one.webm")));
}

TEST_F(FetchNoteMediaTest, NotesOutsideTheMediaCacheAreNotFetched) {
  // A line note, an id that no note has and an empty id give the same answer, without a request.
  for (const wchar_t* id : {L"14", L"99", L""})
    EXPECT_EQ(fetch(id).kind, MediaFetchOutcome::Kind::kNotCached);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(FetchNoteMediaTest, EveryMissingFileIsTriedAndTheOutcomeSumsTheNoteUp) {
  // The first path leads out of the note folder, so kout is not requested, yet kgone is still
  // tried after it. The path problem decides the text, although the second file fails as well.
  const MediaFetchOutcome pathless = fetch(L"13");
  EXPECT_TRUE(pathless.failed());
  EXPECT_EQ(server_.requests(), std::vector<std::string>{"/kgone"});
  EXPECT_EQ(failureText(pathless), L"데이터 파일 다운로드 실패：로컬 경로가 비어 있습니다.");

  // With c.png in place, only a.png, whose reply breaks off, and b.png, which is not found, are
  // left to fail.
  WriteBytes(local("c.png"), "on disk");
  server_.serve("/ka", LoopbackResponse::ofKind(LoopbackResponse::Kind::Drop, "half a picture"));
  server_.serve("/kb", LoopbackResponse::ofKind(LoopbackResponse::Kind::NotFound));
  const MediaFetchOutcome failed = fetch(L"10");
  EXPECT_TRUE(failed.failed());
  EXPECT_EQ(failureText(failed), L"데이터 파일 다운로드 실패");
  // The half picture that did arrive must not stay, or the next fetch would take the file as
  // present.
  EXPECT_FALSE(FileExists(local("a.png")));
  EXPECT_FALSE(FileExists(local("b.png")));

  server_.serve("/ka", LoopbackResponse::ofBody("ka"));
  server_.serve("/kb", LoopbackResponse::ofBody("kb"));
  // A failure is not remembered: once the server answers properly, the same call succeeds.
  EXPECT_TRUE(fetch(L"10")) << "the next double-click tries again";
}

// With the service off the fetch reports no failure, although it requests nothing and the files
// are still absent.
TEST_F(FetchNoteMediaTest, WithoutTheNoteServiceMissingFilesStayMissing) {
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  EXPECT_TRUE(fetch(L"10"));
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_FALSE(FileExists(local("a.png")));
}

}  // namespace

// The double-click dispatch on real notes in the real host: text and leader notes go to
// QXNEDITT through the edit-note id, notes without a handler get nothing of the module's.
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <frame/ModuleEntryPoint.h>
#include <frame/ModuleGlobals.h>
#include <store/NoteStore.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/record/TextEncoding.h>

#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbDoubleClickEdit.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxGlSystem.h>

#include <QImage>

#include <filesystem>
#include <fstream>

namespace {

// The end of the input once the queue is empty, so that the command loop returns.
class NoFurtherInput : public BvEdInputSource {
public:
  std::optional<BvEdInputEvent> nextInput() override { return std::nullopt; }
};

class DoubleClickDispatchTest : public ModuleDocumentTest {
protected:
  // g_editNoteId and the input queue are global and outlive a test. An ID left behind would break
  // the null check in ShapeNotesHaveNoHandler, and a command left queued would run in a later
  // test's loop.
  void TearDown() override {
    g_editNoteId = BvDbObjectId::kNull;
    bvedClearInput();
    ModuleDocumentTest::TearDown();
  }

  BvDbObjectId addText(QXNoteText* note, const BvString& text) {
    note->SetText(text);
    return AppendEntity(ModelSpaceOf(database()), note);
  }

  // Runs what the double-clicks posted, the edit dialog answered by the steps; what was printed.
  static std::string runPostedCommands(std::vector<ScriptedDialogs::Step> steps) {
    // Must live until the command loop has returned, because the dialogs that take these steps
    // open inside it.
    const ScriptedDialogs dialogs(std::move(steps));
    NoFurtherInput end;
    const BvTranscriptCapture transcript;
    bvedSetInputSource(&end);
    bvedRunCommandLoop();
    // The host holds a pointer to the local source, so it is taken back before that object goes
    // out of scope.
    bvedSetInputSource(nullptr);
    // A step left over means that fewer dialogs opened, or took fewer answers, than the test
    // expected.
    EXPECT_TRUE(dialogs.finished());
    return transcript.text();
  }

  // A note that cannot be opened yields a marker text, so the comparison in the test fails with a
  // readable value instead of using a null pointer.
  static BvString textOf(BvDbObjectId id) {
    BvDbObjectPointer<QXNoteText> note(id, BvDb::kForRead);
    return note ? note->GetText() : L"(not open)";
  }
};

TEST_F(DoubleClickDispatchTest, TextAndLeaderNotesAreEditedThroughQxneditt) {
  // The cast gives both list elements one type, without which the braced list would not compile.
  // The second pass relies on the first having emptied the input queue.
  for (QXNoteText* note : {new QXNoteText(), static_cast<QXNoteText*>(new QXNoteLeader())}) {
    const BvDbObjectId id = addText(note, L"old");
    ASSERT_EQ(bvedDoubleClickEntity(id), Bvad::eOk);
    EXPECT_EQ(g_editNoteId, id);
    EXPECT_EQ(bvdbOpenObjectCount(), 0u) << "the host closed the note the handler reopened";
    EXPECT_TRUE(bvedHasQueuedInput()) << "QXNEDITT waits until the double-click is handled";
    const std::string printed = runPostedCommands({"ok new text"});
    EXPECT_NE(printed.find("[dialog 113] 내용 편집"), std::string::npos) << printed;
    EXPECT_EQ(textOf(id), L"new text");
  }
}

// Each double-click queues its own command, but there is only one edit-note ID and the second
// click overwrites it. Both dialogs therefore edit the second note: its text goes from "second" to
// "one" and then to "two", while the first note keeps its text.
TEST_F(DoubleClickDispatchTest, TheLastOfTwoDoubleClickedTextNotesIsEdited) {
  const BvDbObjectId first = addText(new QXNoteText(), L"first");
  const BvDbObjectId second = addText(new QXNoteLeader(), L"second");
  ASSERT_EQ(bvedDoubleClickEntity(first), Bvad::eOk);
  ASSERT_EQ(bvedDoubleClickEntity(second), Bvad::eOk);
  EXPECT_EQ(g_editNoteId, second);
  runPostedCommands({"ok one", "ok two"});
  EXPECT_EQ(textOf(first), L"first");
  EXPECT_EQ(textOf(second), L"two");
}

TEST_F(DoubleClickDispatchTest, ShapeNotesHaveNoHandler) {
  for (QXNoteBase* note : {static_cast<QXNoteBase*>(new QXNoteLine()),
                           static_cast<QXNoteBase*>(new QXNoteCloudLine())}) {
    const BvDbObjectId id = AppendEntity(ModelSpaceOf(database()), note);
    ASSERT_EQ(bvedDoubleClickEntity(id), Bvad::eOk);
    EXPECT_EQ(g_editNoteId, BvDbObjectId::kNull);
    EXPECT_FALSE(bvedHasQueuedInput());
  }
}

TEST_F(DoubleClickDispatchTest, TheHandlerIsAttachedFromInitialisationToUnloading) {
  const BvRxClass* handled[] = {QXNotePictrue::desc(), QXNoteVoice::desc(), QXNoteText::desc(),
                                QXNoteLeader::desc(), QXNoteVideo::desc()};
  // Taken from one class as the reference: the loop below compares pointers, so all five classes
  // must share this one handler object, not merely have one each.
  const BvRxObject* handler = QXNoteText::desc()->queryX(BvDbDoubleClickEdit::desc());
  ASSERT_NE(BvDbDoubleClickEdit::cast(handler), nullptr);
  for (const BvRxClass* noteClass : handled)
    EXPECT_EQ(noteClass->queryX(BvDbDoubleClickEdit::desc()), handler);
  EXPECT_EQ(QXNoteLine::desc()->queryX(BvDbDoubleClickEdit::desc()), nullptr);

  ASSERT_EQ(ModuleEntryPoint(BvRx::kUnloadAppMsg, appId()), 0);
  for (const BvRxClass* noteClass : handled)
    EXPECT_EQ(noteClass->queryX(BvDbDoubleClickEdit::desc()), nullptr);
  // Initialises the module again so that the test ends with it loaded, as it began.
  ASSERT_EQ(ModuleEntryPoint(BvRx::kInitAppMsg, appId()), 0);
}

// Media notes: their files are made local from a media folder (a file:// source) and their
// viewer opens only then.
class MediaDoubleClickTest : public DoubleClickDispatchTest {
protected:
  void SetUp() override {
    DoubleClickDispatchTest::SetUp();
    ASSERT_FALSE(folder_.path().empty());
    // Chosen before setValue, so that the media address goes to a settings file in the temporary
    // folder.
    BvHostSettings::instance().useFile((folder_.path() / "settings.ini").string());
    BvHostSettings::instance().setValue("NoteService/MediaUrl", "file://" + source_);
    std::filesystem::create_directories(source_);
    std::filesystem::create_directories(notes_);
    writeDataFile(notes_ + "note.b", R"([
      {"noteType":"QXNotePicture","localId":"20","content":{"content":[
        {"path":"p.png","fileKey":"kp","comment":"picture"}]}},
      {"noteType":"QXNotePicture","localId":"21","content":{"content":[
        {"path":"q.png","fileKey":"kq"}]}},
      {"noteType":"QXNoteVoice","localId":"22","content":{"content":[
        {"path":"v.m4a","fileKey":"kv"}]}},
      {"noteType":"QXNoteVideo","localId":"23","content":{"content":[
        {"path":"clip.webm","fileKey":"kclip","coverPath":"cover.png","coverKey":"kp",
         "comment":"the clip"}]}}])");
    // The store must know these records before a double-click: the notes added by addPicture carry
    // an ID and a local path, and the record with the same localId supplies the fileKey to fetch.
    ASSERT_TRUE(GetNoteStore().ReadNoteFile(FromUtf8(notes_ + "note.b"),
                                            NoteFileOwner{&database(), FromUtf8(notes_)}));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The source file is named by its bare key, so the format has to be given explicitly. The
    // picture with ID 20 and the video's cover both use "kp"; nothing is ever stored under "kq" or
    // "kclip".
    ASSERT_TRUE(image.save(QString::fromStdString(source_ + "kp"), "PNG"));
  }

  // The body is encoded with the key just made along with the header, so the two belong together
  // in one file. The temporary stream closes at the end of its statement, which completes the file
  // before the store reads it. The function returns void because the ASSERT macros need that.
  static void writeDataFile(const std::string& path, const std::string& text) {
    const CQxNoteService* service = bvNoteService();
    ASSERT_NE(service, nullptr);
    std::string header, key, body;
    ASSERT_TRUE(service->NewHeaderAndKey(header, key));
    ASSERT_TRUE(service->EncodeBody(text, key, body));
    std::ofstream(path, std::ios::binary) << header << body;
  }

  // Also takes voice notes, since QXNoteVoice converts to QXNotePictrue*. The ID must equal a
  // localId in note.b for the note to find its record.
  BvDbObjectId addPicture(QXNotePictrue* note, const char* id, const char* file) {
    note->SetID(FromUtf8(id));
    note->AddFile(FromUtf8(notes_ + file), L"");
    return AppendEntity(ModelSpaceOf(database()), note);
  }

  // Double-clicks the note with the viewer's steps; what was printed.
  static std::string doubleClick(BvDbObjectId id, std::vector<ScriptedDialogs::Step> steps) {
    const ScriptedDialogs dialogs(std::move(steps));
    const BvTranscriptCapture transcript;
    EXPECT_EQ(bvedDoubleClickEntity(id), Bvad::eOk);
    EXPECT_TRUE(dialogs.finished());
    return transcript.text();
  }

  // Must stay ahead of source_ and notes_, whose initialisers read its path. Both keep their
  // trailing slash, so file names and keys can simply be appended.
  TemporaryFolder folder_;
  const std::string source_ = (folder_.path() / "server/").string();
  const std::string notes_ = (folder_.path() / "notes/").string();
};

TEST_F(MediaDoubleClickTest, APictureNoteIsFetchedThenShown) {
  const BvDbObjectId id = addPicture(new QXNotePictrue(), "20", "p.png");
  const std::string printed = doubleClick(id, {"state", "key esc"});
  EXPECT_TRUE(std::filesystem::exists(notes_ + "p.png"));
  EXPECT_NE(printed.find("[dialog 110] state caption=\"이미지 주석 보기\" items=1 selected=0 "
                         "comment=\"\""),
            std::string::npos)
      << printed;
  EXPECT_EQ(bvdbOpenObjectCount(), 0u);
}

// Record 21 names the key "kq", which the source folder lacks, so the fetch fails. The empty step
// list suits a double-click that must end in a message without a viewer.
TEST_F(MediaDoubleClickTest, APictureThatCannotBeFetchedOpensNoViewer) {
  const BvDbObjectId id = addPicture(new QXNotePictrue(), "21", "q.png");
  const std::string printed = doubleClick(id, {});
  EXPECT_NE(printed.find("[message BrevaCAD 알림] 데이터 파일 다운로드 실패\n"), std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("[dialog 110]"), std::string::npos) << printed;
  EXPECT_FALSE(std::filesystem::exists(notes_ + "q.png"));
}

TEST_F(MediaDoubleClickTest, AVoiceNoteIsPlayedNeverShownAsPictures) {
  // The length is passed because the literal contains zero bytes: without it the string would end
  // after five characters instead of 16.
  std::ofstream(source_ + "kv", std::ios::binary) << std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
  // The record calls this file v.m4a while the note names v.wav; the fetched file is expected
  // under the note's name. As a voice note is also a QXNotePictrue, a handler that tests for
  // pictures first would open the picture viewer, dialog 110.
  const BvDbObjectId id = addPicture(new QXNoteVoice(), "22", "v.wav");
  const std::string printed = doubleClick(id, {});
  EXPECT_EQ(printed.find("[dialog 110]"), std::string::npos) << printed;
  EXPECT_NE(printed.find("[dialog 111] 오디오 주석 플레이어"), std::string::npos) << printed;
  EXPECT_TRUE(std::filesystem::exists(notes_ + "v.wav")) << "fetched as a recording";
}

TEST_F(MediaDoubleClickTest, AVideoNoteGetsItsCoversThenItsViewer) {
  auto* video = new QXNoteVideo();
  video->SetID(L"23");
  video->AddFile(FromUtf8(notes_ + "clip.webm"), L"kclip", L"the clip");
  // The cover is added without a key, so "kp" has to come from the coverKey of record 23.
  video->AddCoverFile(FromUtf8(notes_ + "cover.png"));
  const BvDbObjectId id = AppendEntity(ModelSpaceOf(database()), video);
  const std::string printed = doubleClick(id, {"state", "key esc"});
  EXPECT_TRUE(std::filesystem::exists(notes_ + "cover.png"));
  EXPECT_FALSE(std::filesystem::exists(notes_ + "clip.webm")) << "clips wait for playing";
  EXPECT_NE(printed.find("[dialog 123] state caption=\"비디오 주석 뷰어 - 화면을 더블클릭하여 전체 "
                         "화면 표시\" items=1 selected=0 comment=\"the clip\" media=\"\" "
                         "playing=no"),
            std::string::npos)
      << printed;
}

}  // namespace

// The editor reactor's save hooks on the host's documents: notes go to the data file, the
// drawing file is written without them, and they are back afterwards.
#include "LoadSaveTestSupport.h"

#include <store/SaveError.h>
#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include "FixtureDocumentLock.h"

#include <hooks/CNoteDatabaseReactor.h>
#include <hooks/NoteDocMagReactor.h>
#include <hooks/NoteEditorReactor.h>
#include <hooks/NoteSaveDialogue.h>

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvEdView.h>
#include <bvad/BvEditor.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvTranscript.h>

#include <drawing/NoteCollection.h>

#include <algorithm>
#include <filesystem>

namespace {

// Puts notes into databases, saves or closes them through the host or by calling the reactor
// directly, and then compares what the database in memory, the drawing file and the data file
// hold. The fixture registers the reactor once a document is open and removes it before the
// remaining documents are closed. addLine writes to whichever database is the working one at that
// moment, so the order of opening documents and adding notes matters, while the two file helpers
// read back from disk.
BvApDocManager& documents() { return *bvDocManagerPtr(); }
BvDbDatabase* working() { return bvdbHostApplicationServices()->workingDatabase(); }

// The document reactors for the life of a scope: a closing document's state goes with them.
class DocumentReactorsAttached {
public:
  DocumentReactorsAttached() { documents().addReactor(&documentReactor_); }
  ~DocumentReactorsAttached() { documents().removeReactor(&documentReactor_); }
  DocumentReactorsAttached(const DocumentReactorsAttached&) = delete;
  DocumentReactorsAttached& operator=(const DocumentReactorsAttached&) = delete;

private:
  CNoteDatabaseReactor databaseReactor_{GetNoteStore()};
  NoteDocMagReactor documentReactor_{databaseReactor_, GetNoteStore()};
};

class SaveHooksTest : public StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    const BvTranscriptCapture quiet;
    ASSERT_EQ(documents().newDocument(), Bvad::eOk);
    bvedEditor()->addReactor(&reactor_);
  }

  void TearDown() override {
    // The reactor is a member of the fixture, so it has to leave the editor before the fixture is
    // destroyed. Removing it first also keeps its close hook out of the closes below.
    bvedEditor()->removeReactor(&reactor_);
    // The view belongs to the host and outlives the test, so the 3D setting of one test would
    // otherwise reach the next.
    BvEdView::current().set2D(true);
    {
      const BvTranscriptCapture quiet;
      // The current document is asked for again after each close, and the loop ends at null, so it
      // relies on each close taking that document away.
      while (BvApDocument* document = documents().curDocument())
        (void)documents().closeDocument(document);
    }
    EXPECT_EQ(bvdbOpenObjectCount(), 0u);
    StoreTest::TearDown();
  }

  static BvDbObjectId space(bool layout) {
    const auto* services = BvDbSymbolUtilities::servicesPtr106();
    return layout ? services->blockPaperSpaceId(working()) : services->blockModelSpaceId(working());
  }

  static void addLine(bool layout, const wchar_t* id) {
    auto note = std::make_unique<QXNoteLine>();
    note->SetID(id);
    note->SetEndPoint(BvGePoint3d(5, 5, 0));
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbBlockTableRecord> block(space(layout), BvDb::kForWrite);
    // Until the append succeeds the unique_ptr owns the note and frees it when the assertion
    // returns; afterwards the note is released and closed, not deleted. A failure here leaves this
    // helper but not the calling test.
    ASSERT_EQ(block->appendBvDbEntity(note.get()), Bvad::eOk);
    (void)note.release()->close();
  }

  // The ID and owner of each note of database, in collection order.
  static std::vector<std::pair<BvString, BvDbObjectId>> notesOf(BvDbDatabase* database) {
    std::vector<std::pair<BvString, BvDbObjectId>> notes;
    for (const BvDbObjectId& id : CollectNotes(database)) {
      const BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
      notes.emplace_back(note->GetID(), note->blockId());
    }
    return notes;
  }

  // The notes kept in a drawing file.
  static std::size_t notesInDrawingFile(const std::string& path) {
    BvDbDatabase read(false);
    EXPECT_EQ(read.readDwgFile(FromUtf8(path).c_str()), Bvad::eOk);
    return static_cast<std::size_t>(CollectNotes(&read).length());
  }

  static std::size_t notesInDataFile(const std::string& drawingPath) {
    // A file that cannot be read gives a null document, of no notes.
    return ReadDataDocument(DataFilePathFor(FromUtf8(drawingPath))).document.size();
  }

  BvString commandName_;
  SelectionVerdicts verdicts_;
  NoteEditorReactor reactor_{commandName_, verdicts_, GetNoteStore()};
};

TEST_F(SaveHooksTest, TheDrawingFileIsWrittenWithoutNotesAndTheDrawingKeepsThem) {
  addLine(false, L"1");
  addLine(true, L"2");
  addLine(false, L"3");
  const auto before = notesOf(working());
  const BvArray<BvDbObjectId> idsBefore = CollectNotes(working());
  const std::string path = folder_.path() + "plan.dwg";
  ASSERT_EQ(documents().saveDocumentAs(documents().curDocument(), FromUtf8(path).c_str()),
            Bvad::eOk);
  EXPECT_EQ(notesInDataFile(path), 3u);
  EXPECT_EQ(notesInDrawingFile(path), 0u);
  EXPECT_EQ(notesOf(working()), before) << "the same IDs in the same blocks";
  const BvArray<BvDbObjectId> idsAfter = CollectNotes(working());
  ASSERT_EQ(idsAfter.length(), idsBefore.length());
  for (int i = 0; i < idsBefore.length(); ++i)
    EXPECT_EQ(idsAfter[i], idsBefore[i]) << "the same objects, in their order: " << i;
  EXPECT_TRUE(reactor_.heldNotes().empty());
}

// A save that raises notes of a lower version to the running one asks first, in a box after the
// merge found the change; Cancel leaves the data file as it was.
TEST_F(SaveHooksTest, ASaveRaisingNoteVersionsAsksFirst) {
  addLine(false, L"1");
  const BvString drawing = FromUtf8(folder_.path() + "plan.dwg");
  ASSERT_EQ(documents().saveDocumentAs(documents().curDocument(), drawing.c_str()), Bvad::eOk);
  const std::string dataFile = ToUtf8(DataFilePathFor(drawing));
  const std::string before = ReadBytes(dataFile);
  BvHostSettings::instance().setValue("NoteModule/Version", "2");
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<QXNoteLine> note(CollectNotes(working())[0], BvDb::kForWrite);
    ASSERT_TRUE(note);
    note->SetStartPoint(BvGePoint3d(4, 0, 0));
  }
  const ShownMessageBox upgradeWarning{
      L"현재 도면에 낮은 버전의 주석 내용이 포함되어 있습니다. 저장하면 낮은 버전 주석이 상위 "
      L"버전 주석이 되어 낮은 버전의 일부 주석을 보고 편집하지 못할 수 있습니다. 주의해서 작업 "
      L"하십시오!",
      L"BrevaCAD 알림", BvUiMessageButtons::OkCancel};
  MessageAnswers answers;
  answers.answers = {BvUiMessageAnswer::Cancel};
  ASSERT_EQ(documents().saveDocument(documents().curDocument()), Bvad::eOk);
  EXPECT_EQ(answers.shown, std::vector<ShownMessageBox>{upgradeWarning});
  EXPECT_EQ(ReadBytes(dataFile), before);
}

// A media note written as new without its stored files is named on its own line as the save runs.
TEST_F(SaveHooksTest, ASavedMediaNoteWithoutStoredFilesIsNamed) {
  {
    auto picture = std::make_unique<QXNotePictrue>();
    picture->SetID(L"5");
    picture->AddFile(L"/elsewhere/a.png", L"door");
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbBlockTableRecord> block(space(false), BvDb::kForWrite);
    ASSERT_EQ(block->appendBvDbEntity(picture.get()), Bvad::eOk);
    (void)picture.release()->close();
  }
  const BvTranscriptCapture transcript;
  const BvString drawing = FromUtf8(folder_.path() + "plan.dwg");
  ASSERT_EQ(documents().saveDocumentAs(documents().curDocument(), drawing.c_str()), Bvad::eOk);
  EXPECT_EQ(transcript.text(),
            "\n주석 5의 미디어 파일 정보를 찾지 못해 파일 목록 없이 저장했습니다.");
}

TEST_F(SaveHooksTest, InA3DViewNotesStayInTheDrawingFile) {
  addLine(false, L"1");
  BvEdView::current().set2D(false);
  const std::string path = folder_.path() + "plan.dwg";
  ASSERT_EQ(documents().saveDocumentAs(documents().curDocument(), FromUtf8(path).c_str()),
            Bvad::eOk);
  EXPECT_EQ(notesInDataFile(path), 0u);
  EXPECT_EQ(notesInDrawingFile(path), 1u);
}

TEST_F(SaveHooksTest, AnAbortedSaveGivesTheNotesBack) {
  addLine(false, L"1");
  addLine(true, L"2");
  const auto before = notesOf(working());
  const std::string path = folder_.path() + "missing/folder/plan.dwg";
  const BvTranscriptCapture quiet;
  EXPECT_NE(documents().saveDocumentAs(documents().curDocument(), FromUtf8(path).c_str()),
            Bvad::eOk);
  EXPECT_EQ(notesOf(working()), before);
  EXPECT_TRUE(reactor_.heldNotes().empty());
}

TEST_F(SaveHooksTest, ASaveOfAnotherDatabaseIsNotTouched) {
  addLine(false, L"1");
  BvDbDatabase other;
  reactor_.beginSave(&other, FromUtf8(folder_.path() + "other.dwg").c_str());
  EXPECT_TRUE(reactor_.heldNotes().empty());
  EXPECT_EQ(notesOf(working()).size(), 1u);
}

TEST_F(SaveHooksTest, ClosingWritesTheDataFileOfTitledDrawingsOnlyAndForgetsTheirMedia) {
  struct Case {
    const char* name;  // empty: never saved
    bool savesOnClose;
  };
  const Case cases[] = {{"plan.dwg", true}, {"template.dwt", false}, {"", false}};
  const DocumentReactorsAttached documentReactors;
  constexpr char kPicture[] =
      R"([{"noteType":"QXNotePicture","localId":"5","content":{"content":[{"path":"a.png","fileKey":"k"}]}}])";
  for (const Case& c : cases) {
    const BvTranscriptCapture quiet;
    const std::string path = folder_.path() + c.name;
    ASSERT_EQ(documents().newDocument(), Bvad::eOk);
    addLine(false, L"7");
    BvDbDatabase* database = working();
    if (*c.name != '\0') {
      bvedEditor()->removeReactor(&reactor_);  // a plain save, so that the line stays unsaved
      ASSERT_EQ(documents().saveDocumentAs(documents().curDocument(), FromUtf8(path).c_str()),
                Bvad::eOk);
      bvedEditor()->addReactor(&reactor_);
      WriteEncodedFile(ToUtf8(DataFilePathFor(FromUtf8(path))), kPicture);
      ASSERT_TRUE(GetNoteStore().ReadNoteFile({}));
      ASSERT_EQ(GetNoteStore().DrawingOf(database).MediaRecords().size(), 1u);
    }
    ASSERT_EQ(documents().closeDocument(documents().curDocument()), Bvad::eOk);
    EXPECT_EQ(GetNoteStore().FindDrawing(database), nullptr) << c.name;
    if (*c.name != '\0') {
      // A save adds the line; the picture, which the drawing never held, stays.
      DocumentReadOutcome read = ReadDataDocument(DataFilePathFor(FromUtf8(path)));
      ASSERT_TRUE(read);
      Json::Value root = std::move(read.document);
      ASSERT_EQ(root.size(), c.savesOnClose ? 2u : 1u) << c.name;
      EXPECT_EQ(root[0u]["localId"].asString(), "5") << c.name;
      EXPECT_FALSE(root[0u].isMember("state")) << "left as it was: " << c.name;
      if (c.savesOnClose) {
        EXPECT_EQ(root[1u]["localId"].asString(), "7");
      }
    }
  }
}

// A closing drawing that is not the working one saves its own notes into its own data file.
TEST_F(SaveHooksTest, CloseNotificationSavesTheClosingDrawing) {
  BvDbDatabase closing;
  const std::string path = folder_.path() + "closing.dwg";
  {
    auto note = std::make_unique<QXNoteLine>();
    note->SetID(L"42");
    BvDbObjectPointer<BvDbBlockTableRecord> block(
        BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(&closing), BvDb::kForWrite);
    ASSERT_EQ(block->appendBvDbEntity(note.get()), Bvad::eOk);
    (void)note.release()->close();
  }
  ASSERT_EQ(closing.saveAs(FromUtf8(path).c_str()), Bvad::eOk);
  addLine(false, L"1");  // a note of the working drawing that must not go there

  reactor_.beginDocClose(&closing);
  DocumentReadOutcome read = ReadDataDocument(DataFilePathFor(FromUtf8(path)));
  ASSERT_TRUE(read);
  Json::Value root = std::move(read.document);
  ASSERT_EQ(root.size(), 1u);
  EXPECT_EQ(root[0u]["localId"].asString(), "42");
}

// The module follows the changes of a drawing only from its document's creation on: a drawing
// that was there before (or after the module stopped following) is compared note by note when
// it closes, so that a change made meanwhile is written.
TEST_F(SaveHooksTest, ClosingADrawingTheModuleDidNotFollowWritesItsChange) {
  addLine(false, L"1");
  const std::string path = folder_.path() + "plan.dwg";
  ASSERT_EQ(documents().saveDocumentAs(documents().curDocument(), FromUtf8(path).c_str()),
            Bvad::eOk);
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<QXNoteLine> note(CollectNotes(working())[0], BvDb::kForWrite);
    note->SetEndPoint(BvGePoint3d(9, 9, 0));
  }
  reactor_.beginDocClose(working());
  DocumentReadOutcome read = ReadDataDocument(DataFilePathFor(FromUtf8(path)));
  ASSERT_TRUE(read);
  EXPECT_EQ(read.document[0u]["content"]["ptend"].asString(), "9.0000,9.0000,0.0000");
}

// A failed save's line words the store's own reasons for the user and gives a failed system call
// the system's message.
TEST(SaveFailureLineTest, WordsEveryReason) {
  const struct {
    std::error_code error;
    std::string line;
  } cases[] = {
      {SaveError::kNoNoteService,
       "\n주석 데이터를 저장하지 못했습니다: 주석 서비스를 사용할 수 없습니다"},
      {SaveError::kEncodingFailed,
       "\n주석 데이터를 저장하지 못했습니다: 주석 데이터를 인코딩하지 못했습니다"},
      {SaveError::kDataFileBusy, "\n주석 데이터를 저장하지 못했습니다: 다른 곳에서 같은 주석 "
                                 "데이터 파일을 저장하고 있습니다"},
      {SaveError::kNotARegularFile, "\n주석 데이터를 저장하지 못했습니다: 데이터 파일 자리에 일반 "
                                    "파일이 아닌 것이 있습니다"},
      {SaveError::kLockNotARegularFile, "\n주석 데이터를 저장하지 못했습니다: note.lock 자리에 "
                                        "일반 파일이 아닌 것이 있습니다"},
      {SaveError::kDataFileTooLarge, "\n주석 데이터를 저장하지 못했습니다: 주석 데이터 파일이 "
                                     "한도(1073741824바이트)보다 큽니다"},
      {SaveError::kUndecodableDataFile,
       "\n주석 데이터를 저장하지 못했습니다: 주석 데이터 파일을 읽을 수 없습니다: 다른 주석 서비스 "
       "비밀 값으로 인코딩되었거나 손상되었습니다"},
      {std::make_error_code(std::errc::no_space_on_device),
       "\n주석 데이터를 저장하지 못했습니다: No space left on device"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToUtf8(SaveFailureLine(SaveOutcome::Failed(c.error))), c.line) << c.error.message();
}

}  // namespace

// Editing a note's text through the dialog, directly and with QXNEDITT on g_editNoteId.
#include "FixtureDocumentLock.h"
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <dialogs/NoteTextEditing.h>
#include <frame/ModuleGlobals.h>

#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvTranscript.h>

namespace {

// Drives edits of a note's text along two paths: the QXNEDITT command, which takes its target from
// the global g_editNoteId, and EditNoteText called on an object pointer. The fixture's helpers
// append a note to model space, run the command with one scripted answer, and read the text back
// from the database, so the tests check stored state as well as printed output. Whether a dialog
// appeared is judged by a "[dialog" mark in the transcript or by the script having been used up.
// The id is reset after a test because it outlives the fixture.
class EditNoteTextTest : public ModuleDocumentTest {
protected:
  void TearDown() override {
    g_editNoteId = BvDbObjectId::kNull;
    ModuleDocumentTest::TearDown();
  }

  // The default argument is evaluated per call, so a call without a note gets a fresh object. A
  // caller passes its own object to use a derived type, as the leader test does.
  BvDbObjectId addText(const BvString& text, QXNoteText* note = new QXNoteText()) {
    note->SetText(text);
    return AppendEntity(ModelSpaceOf(database()), note);
  }

  static BvString textOf(BvDbObjectId noteId) {
    BvDbObjectPointer<QXNoteText> note(noteId, BvDb::kForRead);
    // EXPECT_TRUE records a failure without leaving the function, so the null case still needs its
    // own return value below.
    EXPECT_TRUE(note);
    return note ? note->GetText() : BvString();
  }

  // Runs QXNEDITT on noteId with the dialog answered by action; answers what was printed.
  static std::string runEditCommand(BvDbObjectId noteId, const std::string& action) {
    g_editNoteId = noteId;
    // The script and the capture must both exist before the command runs, as the dialog takes its
    // answer during that call.
    const ScriptedDialogs dialogs({action});
    const BvTranscriptCapture transcript;
    EXPECT_EQ(bvedRunCommand(L"QXNEDITT"), BvEdCommandResult::Ended);
    return transcript.text();
  }
};

TEST_F(EditNoteTextTest, CommandStoresWhatTheUserConfirms) {
  const struct {
    const char* action;
    const wchar_t* expected;
  } cases[] = {{"ok 새 주석", L"새 주석"},
               {"ok 첫 줄\\n 둘째 줄 ", L"첫 줄\r\n 둘째 줄 "},
               {"ok ", L""},
               {"cancel", L"원래 글"},
               {"key esc", L"원래 글"},
               {"close", L"원래 글"}};
  for (const auto& c : cases) {
    // A new note per case keeps the cancelled cases meaningful: they expect the original text, not
    // what an earlier case stored.
    const BvDbObjectId noteId = addText(L"원래 글");
    const std::string transcript = runEditCommand(noteId, c.action);
    EXPECT_EQ(textOf(noteId), c.expected) << c.action;
    EXPECT_NE(transcript.find("[dialog 113] 내용 편집"), std::string::npos) << transcript;
  }
}

TEST_F(EditNoteTextTest, CommandEditsLeaderNotes) {
  const BvDbObjectId leaderId = addText(L"leader", new QXNoteLeader());
  runEditCommand(leaderId, "ok 지시선");
  EXPECT_EQ(textOf(leaderId), L"지시선");
}

TEST_F(EditNoteTextTest, CommandIgnoresWhatIsNoTextNoteOrCannotBeWritten) {
  const BvDbObjectId lineId = AppendEntity(ModelSpaceOf(database()), new QXNoteLine());
  const BvDbObjectId erasedId = addText(L"erased");
  {
    // The block ends the lock and the write-open before the command runs, so the erased state is
    // what the command meets, not an object still held open.
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbObject> erased(erasedId, BvDb::kForWrite);
    ASSERT_EQ(erased->erase(), Bvad::eOk);
  }
  const BvDbObjectId readerHeldId = addText(L"held");
  for (const BvDbObjectId noteId : {BvDbObjectId::kNull, lineId, erasedId}) {
    const std::string transcript = runEditCommand(noteId, "ok changed");
    EXPECT_EQ(transcript.find("[dialog"), std::string::npos) << transcript;
  }
  // This reader stays open while the command runs, so the note cannot be opened for writing and no
  // dialog is offered.
  BvDbObjectPointer<QXNoteText> reader(readerHeldId, BvDb::kForRead);
  const std::string transcript = runEditCommand(readerHeldId, "ok changed");
  EXPECT_EQ(transcript.find("[dialog"), std::string::npos) << transcript;
  EXPECT_EQ(reader->GetText(), L"held");
}

TEST_F(EditNoteTextTest, NoteOpenForReadStaysUnchangedEvenWhenConfirmed) {
  const BvDbObjectId noteId = addText(L"read only");
  const ScriptedDialogs dialogs({"ok changed"});
  BvDbObjectPointer<QXNoteText> note(noteId, BvDb::kForRead);
  // Unlike the command, the direct call does show the dialog for a note open for read. The used-up
  // script proves it, while the false result and the old text show that nothing was stored.
  EXPECT_FALSE(EditNoteText(note.get()));
  EXPECT_EQ(note->GetText(), L"read only");
  EXPECT_TRUE(dialogs.finished());
}

TEST_F(EditNoteTextTest, NewNoteNotYetInTheDrawingTakesTheText) {
  const ScriptedDialogs dialogs({"ok 새 글"});
  // The note lives on the stack and is not appended to a database, so the edit has to work on the
  // object alone.
  QXNoteText note;
  EXPECT_TRUE(EditNoteText(&note));
  EXPECT_EQ(note.GetText(), L"새 글");
  EXPECT_FALSE(EditNoteText(nullptr));
}

}  // namespace

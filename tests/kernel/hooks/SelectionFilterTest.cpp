// The selection filter on a drawing whose document existed before the module was loaded: its
// first pick is judged like any other. The filter and the command guard together: the notes the
// filter keeps are still put to the guard's test.
#include "FixtureDocumentLock.h"
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <frame/ModuleEntryPoint.h>
#include <store/NoteStore.h>
#include <store/NotesHidden.h>

#include <noteobject/QXNoteLine.h>

#include <bvad/BvDbCircle.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxGlSystem.h>

namespace {

class SelectionFilterTest : public ModuleDocumentTest {
protected:
  void SetUp() override {
    ModuleDocumentTest::SetUp();
    const BvTranscriptCapture quiet;
    const FixtureDocumentLock lock;  // as the host holds it while it sends message 3
    ASSERT_EQ(ModuleEntryPoint(BvRx::kLoadDwgMsg, appId()), 0);
    bvedClearInput();
  }
  void TearDown() override {
    bvedClearPickfirst();
    bvapHideQXNotes(false);
    EXPECT_EQ(ModuleEntryPoint(BvRx::kUnloadDwgMsg, appId()), 0);
    bvedClearInput();
    bvedSetInputSource(nullptr);
    ModuleDocumentTest::TearDown();
  }
  BvDbObjectId lineNote() { return AppendEntity(ModelSpaceOf(database()), new QXNoteLine()); }
  static std::vector<BvDbObjectId> pickfirst() {
    const BvArray<BvDbObjectId> ids = bvedPickfirstIds();
    return {ids.begin(), ids.end()};
  }
  static void pick(BvDbObjectId id) {
    bvedQueueInput(BvEdInputEvent::makeSelection({id.handle()}));
    bvedEndInput();
    bvedRunCommandLoop();
    bvedSetInputSource(nullptr);
  }
};

TEST_F(SelectionFilterTest, ADrawingWithoutAStateGetsAFreshOneAtItsFirstPick) {
  const BvDbObjectId note = AppendEntity(ModelSpaceOf(database()), new QXNoteLine());
  const BvDbObjectId circle =
      AppendEntity(ModelSpaceOf(database()), new BvDbCircle({5, 5, 0}, 1.0));
  GetNoteStore().DropDrawing(&database());
  const ScriptedDialogs answers;  // the tip is answered OK
  const BvTranscriptCapture transcript;
  pick(note);
  DrawingNotes* drawing = GetNoteStore().FindDrawing(&database());
  ASSERT_NE(drawing, nullptr);
  const NoteSelectState* state = &drawing->SelectState();
  EXPECT_EQ(state->mode, NoteSelectState::kNotesOnly);
  EXPECT_FALSE(state->fresh);
  pick(circle);
  const BvArray<BvDbObjectId> selected = bvedPickfirstIds();
  EXPECT_EQ(std::vector<BvDbObjectId>(selected.begin(), selected.end()),
            std::vector<BvDbObjectId>{note});
  EXPECT_NE(transcript.text().find("[message] Since the first selection is an annotation"),
            std::string::npos)
      << transcript.text();
}

TEST_F(SelectionFilterTest, SelectingAllLeavesNewerInvisibleAndUnselectableNotesOut) {
  const BvDbObjectId newer = lineNote();
  const BvDbObjectId hidden = lineNote();
  const BvDbObjectId kept = lineNote();
  const BvDbObjectId unselectable = lineNote();
  // One note hidden on its own, then a visible one changed: notes count as shown.
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<QXNoteLine> hiddenNote(hidden, BvDb::kForWrite);
    ASSERT_TRUE(hiddenNote);
    (void)hiddenNote->setVisibility(BvDb::kInvisible);
    hiddenNote.close();
    BvDbObjectPointer<QXNoteLine> newerNote(newer, BvDb::kForWrite);
    ASSERT_TRUE(newerNote);
    newerNote->SetVersionInJson(newerNote->GetObjectVersion() + 1);
  }
  ASSERT_FALSE(AreNotesHidden(GetNoteStore(), &database()));
  bvNoteService()->SetNoteSelectable(unselectable, false);
  {
    const BvTranscriptCapture quiet;
    ASSERT_EQ(bvedRunCommand(L"AI_SELALL", true), BvEdCommandResult::Ended);
  }
  EXPECT_EQ(pickfirst(), std::vector<BvDbObjectId>{kept});
  bvNoteService()->SetNoteSelectable(unselectable, true);
}

TEST_F(SelectionFilterTest, NotesSelectedBeforeArePutToTheTestAgainWhenTheSetGrows) {
  const BvDbObjectId first = lineNote();
  const BvDbObjectId second = lineNote();
  pick(first);
  // The note hidden on its own: notes still count as shown.
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<QXNoteLine> note(first, BvDb::kForWrite);
    ASSERT_TRUE(note);
    (void)note->setVisibility(BvDb::kInvisible);
  }
  SetNotesHidden(GetNoteStore(), &database(), false);
  pick(second);
  EXPECT_EQ(pickfirst(), std::vector<BvDbObjectId>{second});
}

}  // namespace

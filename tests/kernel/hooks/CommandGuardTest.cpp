// The command guard of the editor reactor, with the module plugged into the real host: which
// notes leave the pick-first set, when the selection state is reset, and hidden notes shown
// again as a creation command starts.
#include "FixtureDocumentLock.h"
#include "FrameTestSupport.h"

#include <drawing/NoteCollection.h>
#include <frame/ModuleGlobals.h>
#include <hooks/NoteSSGetFilterEx.h>
#include <host/ModuleState.h>
#include <store/NoteStore.h>
#include <store/NotesHidden.h>

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvDbCircle.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdGrips.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxGlSystem.h>

#include <stdexcept>

namespace {

constexpr wchar_t kTestGroup[] = L"GUARD_TEST";

class CommandGuardTest : public ModuleDocumentTest {
protected:
  void SetUp() override {
    ModuleDocumentTest::SetUp();
    // The guard alone: the selection filter that the module attached at message 3 would split
    // these mixed picks into notes or entities (its own tests cover that).
    ASSERT_EQ(
        bvDocManagerPtr()->removeSSgetFilterInputContextReactor(document_, &g_noteSelectionFilter),
        Bvad::eOk);
    bvapHideQXNotes(false);
    bvedClearInput();
    bvedSetInputSource(nullptr);
    // A command whose handler fails.
    ASSERT_EQ(bvedCommandStack()->addCommand(kTestGroup, L"BROKEN", L"BROKEN", 0,
                                             [] { throw std::runtime_error("broken"); }),
              Bvad::eOk);
  }
  void TearDown() override {
    (void)bvedCommandStack()->removeGroup(kTestGroup);
    bvapHideQXNotes(false);
    bvedClearInput();
    ModuleDocumentTest::TearDown();
  }

  BvDbObjectId lineNote(double y = 0.0) {
    auto* note = new QXNoteLine();
    note->SetStartPoint({0, y, 0});
    note->SetEndPoint({1, y, 0});
    return AppendEntity(ModelSpaceOf(database()), note);
  }
  BvDbObjectId pictureNote() {
    auto* note = new QXNotePictrue();
    note->SetPosition({3, 3, 0});
    return AppendEntity(ModelSpaceOf(database()), note);
  }
  BvDbObjectId circle() {
    return AppendEntity(ModelSpaceOf(database()), new BvDbCircle({9, 9, 0}, 1.0));
  }

  // Picks the objects at the command prompt, then types each line; runs until all is done.
  static void run(std::initializer_list<BvDbObjectId> picks,
                  std::initializer_list<const wchar_t*> lines) {
    std::vector<BvDbHandle> handles;
    for (const BvDbObjectId& id : picks)
      handles.push_back(id.handle());
    if (!handles.empty())
      bvedQueueInput(BvEdInputEvent::makeSelection(handles));
    for (const wchar_t* line : lines)
      bvedQueueInput(BvEdInputEvent::makeCommandLine(line));
    const BvTranscriptCapture quiet;
    bvedEndInput();
    bvedRunCommandLoop();
    bvedSetInputSource(nullptr);
  }
  static std::vector<BvDbObjectId> pickfirst() {
    const BvArray<BvDbObjectId> ids = bvedPickfirstIds();
    return {ids.begin(), ids.end()};
  }
  static BvGePoint3d lineStart(BvDbObjectId id) {
    BvDbObjectPointer<QXNoteLine> note(id, BvDb::kForRead);
    return note ? note->GetStartPoint() : BvGePoint3d(-1, -1, -1);
  }
  NoteSelectState& state() {
    DrawingNotes* found = GetNoteStore().FindDrawing(&database());
    EXPECT_NE(found, nullptr);
    static NoteSelectState none;
    return found != nullptr ? found->SelectState() : none;
  }
  // A selection in progress: notes only, told already.
  void decideNotesOnly() {
    state().mode = NoteSelectState::kNotesOnly;
    state().fresh = false;
    state().notified = true;
  }
  bool stateIsFresh() {
    return state().mode == NoteSelectState::kUndecided && state().fresh && !state().notified;
  }
};

TEST_F(CommandGuardTest, MoveAndCopyLeaveMediaNotesOutOfThePickfirstSetAndEraseDoesNot) {
  const BvDbObjectId line = lineNote();
  const BvDbObjectId picture = pictureNote();
  const BvDbObjectId ring = circle();
  run({line, picture, ring}, {L"MOVE 0,0 5,0"});
  EXPECT_TRUE(lineStart(line).isEqualTo({5, 0, 0}));
  {
    BvDbObjectPointer<QXNotePictrue> note(picture, BvDb::kForRead);
    EXPECT_TRUE(note->GetPosition().isEqualTo({3, 3, 0}));
    BvDbObjectPointer<BvDbCircle> moved(ring, BvDb::kForRead);
    EXPECT_TRUE(moved->center().isEqualTo({14, 9, 0}));
  }

  // Any letter case: a copy of the line note and none of the picture note.
  const int before = CollectNotes(&database()).length();
  run({line, picture}, {L"copy 0,0 0,3"});
  EXPECT_EQ(CollectNotes(&database()).length(), before + 1);

  run({line, picture, ring}, {L"ERASE"});
  EXPECT_TRUE(line.isErased());
  EXPECT_TRUE(picture.isErased());
  EXPECT_TRUE(ring.isErased());
}

TEST_F(CommandGuardTest, UnselectableNewerAndInvisibleNotesLeaveThePickfirstSetAtOnce) {
  const BvDbObjectId newer = lineNote(0);
  const BvDbObjectId hidden = lineNote(1);
  const BvDbObjectId kept = lineNote(2);
  const BvDbObjectId unselectable = lineNote(3);
  const BvDbObjectId ring = circle();
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<QXNoteLine> note(newer, BvDb::kForWrite);
    note->SetVersionInJson(note->GetObjectVersion() + 1);
  }
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<QXNoteLine> note(hidden, BvDb::kForWrite);
    (void)note->setVisibility(BvDb::kInvisible);
  }
  bvNoteService()->SetNoteSelectable(unselectable, false);
  // Two removals in a row, and one at the end.
  run({newer, hidden, kept, unselectable, ring}, {});
  EXPECT_EQ(pickfirst(), (std::vector<BvDbObjectId>{kept, ring}));

  // Without the note service nothing asks whether a note may be selected.
  run({}, {});
  bvedClearPickfirst();
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  run({unselectable}, {});
  CQxGlSystem::instance()->setViewerServiceEnabled(true);
  EXPECT_EQ(pickfirst(), std::vector<BvDbObjectId>{unselectable});
  bvNoteService()->SetNoteSelectable(unselectable, true);
  bvedClearPickfirst();
}

TEST_F(CommandGuardTest, TheSelectionStateIsResetWhenASelectionEnds) {
  struct Case {
    const char* what;
    std::initializer_list<const wchar_t*> lines;
    bool reset;
    const wchar_t* nameAfter;  // a failed command leaves its name
  };
  const BvDbObjectId line = lineNote();
  for (const Case& c : {Case{"a command ends", {L"CIRCLE 0,0 1"}, true, L""},
                        Case{"a command is cancelled", {L"CIRCLE 0,0"}, true, L""},
                        Case{"AI_SELALL ends", {L"AI_SELALL"}, false, L""},
                        Case{"a command fails", {L"BROKEN"}, false, L"BROKEN"}}) {
    bvedClearPickfirst();
    decideNotesOnly();
    run({}, c.lines);
    EXPECT_EQ(stateIsFresh(), c.reset) << c.what;
    EXPECT_EQ(g_currentCommandName, c.nameAfter) << c.what;
    g_currentCommandName.clear();
  }

  // Emptying the pick-first set starts a new selection; a grip drag inside it does not.
  run({line}, {});
  decideNotesOnly();
  ASSERT_EQ(bvedStretchGrip(line, 1, {4, 4, 0}), RTNORM);
  EXPECT_FALSE(stateIsFresh());
  bvedClearPickfirst();
  EXPECT_TRUE(stateIsFresh());
}

TEST_F(CommandGuardTest, ACreationCommandShowsHiddenNotesInEveryLayout) {
  const BvDbObjectId model = lineNote();
  auto* text = new QXNoteText();
  const BvDbObjectId paper = AppendEntity(PaperSpaceOf(database()), text);
  {
    const BvTranscriptCapture quiet;
    ASSERT_EQ(bvedRunCommand(L"QXNHIDE"), BvEdCommandResult::Ended);
  }
  ASSERT_TRUE(AreNotesHidden(GetNoteStore(), &database()));
  run({}, {L"qxnjx"});
  EXPECT_FALSE(AreNotesHidden(GetNoteStore(), &database()));
  for (const BvDbObjectId id : {model, paper}) {
    BvDbObjectPointer<BvDbEntity> note(id, BvDb::kForRead);
    EXPECT_EQ(note->visibility(), BvDb::kVisible);
  }
  // While notes are shown, a creation command leaves an invisible note alone.
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbEntity> note(model, BvDb::kForWrite);
    (void)note->setVisibility(BvDb::kInvisible);
  }
  SetNotesHidden(GetNoteStore(), &database(), false);
  run({}, {L"QXNJX"});
  BvDbObjectPointer<BvDbEntity> note(model, BvDb::kForRead);
  EXPECT_EQ(note->visibility(), BvDb::kInvisible);
}

}  // namespace

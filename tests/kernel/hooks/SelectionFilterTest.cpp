// The selection filter on a drawing whose document existed before the module was loaded: its
// first pick is judged like any other.
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <frame/ModuleEntryPoint.h>
#include <store/NoteStore.h>

#include <noteobject/QXNoteLine.h>

#include <bvad/BvDbCircle.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

namespace {

class SelectionFilterTest : public ModuleDocumentTest {
protected:
  void SetUp() override {
    ModuleDocumentTest::SetUp();
    const BvTranscriptCapture quiet;
    ASSERT_EQ(ModuleEntryPoint(BvRx::kLoadDwgMsg, appId()), 0);
    bvedClearInput();
  }
  void TearDown() override {
    bvedClearPickfirst();
    EXPECT_EQ(ModuleEntryPoint(BvRx::kUnloadDwgMsg, appId()), 0);
    bvedClearInput();
    bvedSetInputSource(nullptr);
    ModuleDocumentTest::TearDown();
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
  GetNoteStore().DropSelectState(&database());
  const ScriptedDialogs answers;  // the tip is answered OK
  const BvTranscriptCapture transcript;
  pick(note);
  const NoteSelectState* state = GetNoteStore().FindSelectState(&database());
  ASSERT_NE(state, nullptr);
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

}  // namespace

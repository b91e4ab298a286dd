// Unlocking the note layer for a moment and locking it again.
#include "FrameTestSupport.h"

#include <frame/NoteEnvironment.h>
#include <frame/NoteLayerLock.h>

#include <bvad/BvTranscript.h>

namespace {

// Follows the ID that UnlockNoteLayer returns: the layer's own ID when it was locked, and null
// when there is nothing to lock again. The tests hand that ID to RelockNoteLayer, which leaves an
// unlocked layer alone when given null.
class NoteLayerLockTest : public WorkingDrawingTest {
protected:
  BvDbObjectId prepareNoteLayer() {
    const BvTranscriptCapture quiet;
    InitNoteEnvironment();
    return FindNoteLayer(database());
  }
};

TEST_F(NoteLayerLockTest, LockedLayerIsUnlockedAndRelocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  SetLayerLocked(layerId, true);
  const BvDbObjectId unlocked = UnlockNoteLayer();
  EXPECT_EQ(unlocked, layerId);
  EXPECT_FALSE(IsLayerLocked(layerId));
  RelockNoteLayer(unlocked);
  EXPECT_TRUE(IsLayerLocked(layerId));
}

TEST_F(NoteLayerLockTest, UnlockedLayerGivesNullAndStaysUnlocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  const BvDbObjectId unlocked = UnlockNoteLayer();
  EXPECT_TRUE(unlocked.isNull());
  RelockNoteLayer(unlocked);
  EXPECT_FALSE(IsLayerLocked(layerId));
}

// The fixture alone makes no note layer; the other tests get theirs from prepareNoteLayer.
TEST_F(NoteLayerLockTest, MissingLayerGivesNull) { EXPECT_TRUE(UnlockNoteLayer().isNull()); }

TEST_F(NoteLayerLockTest, LayerOpenElsewhereIsNotUnlocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  SetLayerLocked(layerId, true);
  // While this reader is in scope the layer is open for read, and the unlock gives null.
  BvDbObjectPointer<BvDbObject> reader(layerId, BvDb::kForRead);
  EXPECT_TRUE(UnlockNoteLayer().isNull());
}

}  // namespace

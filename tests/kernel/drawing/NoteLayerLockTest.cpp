// Unlocking the note layer for a moment and locking it again.
#include "FrameTestSupport.h"

#include <drawing/NoteEnvironment.h>
#include <drawing/NoteLayerLock.h>

#include <bvad/BvTranscript.h>

namespace {

class NoteLayerLockTest : public WorkingDrawingTest {
protected:
  // Creates the note layer, which a new drawing lacks, and swallows the messages this prints.
  BvDbObjectId prepareNoteLayer() {
    const BvTranscriptCapture quiet;
    InitNoteEnvironment();
    return FindNoteLayer(database());
  }
};

TEST_F(NoteLayerLockTest, LockedLayerIsUnlockedAndRelocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  SetLayerLocked(layerId, true);
  // The returned id both tells that a lock was opened and is what RelockNoteLayer needs to close
  // it again.
  const BvDbObjectId unlocked = UnlockNoteLayer();
  EXPECT_EQ(unlocked, layerId);
  EXPECT_FALSE(IsLayerLocked(layerId));
  RelockNoteLayer(unlocked);
  EXPECT_TRUE(IsLayerLocked(layerId));
}

TEST_F(NoteLayerLockTest, UnlockedLayerGivesNullAndStaysUnlocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  const BvDbObjectId unlocked = UnlockNoteLayer();
  // Null means that nothing was unlocked. Passing it on must do nothing, otherwise a layer the
  // user had left open would end up locked.
  EXPECT_TRUE(unlocked.isNull());
  RelockNoteLayer(unlocked);
  EXPECT_FALSE(IsLayerLocked(layerId));
}

TEST_F(NoteLayerLockTest, GuardRelocksOnlyWhatItUnlocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  SetLayerLocked(layerId, true);
  {
    const NoteLayerUnlock guard;
    EXPECT_TRUE(guard.unlocked());
    EXPECT_FALSE(IsLayerLocked(layerId));
  }
  EXPECT_TRUE(IsLayerLocked(layerId));

  {
    // The moved-to guard lives just for the inner braces and relocks the layer there, while the
    // guard it was moved from is still alive.
    NoteLayerUnlock first;
    { const NoteLayerUnlock moved(std::move(first)); }
    EXPECT_TRUE(IsLayerLocked(layerId));  // relocked by the guard it moved to
    // Unlocked by hand before the first guard is destroyed: if that guard still held the layer,
    // its destructor would lock it and the last check would fail.
    SetLayerLocked(layerId, false);
  }
  EXPECT_FALSE(IsLayerLocked(layerId));  // the moved-from guard relocks nothing
}

// The environment is not prepared here, so the drawing has no note layer to unlock.
TEST_F(NoteLayerLockTest, MissingLayerGivesNull) { EXPECT_TRUE(UnlockNoteLayer().isNull()); }

TEST_F(NoteLayerLockTest, LayerOpenElsewhereIsNotUnlocked) {
  const BvDbObjectId layerId = prepareNoteLayer();
  SetLayerLocked(layerId, true);
  // Held open for reading until the test ends, which keeps the layer from being opened for write.
  // The null result tells the caller that there is nothing to relock.
  BvDbObjectPointer<BvDbObject> reader(layerId, BvDb::kForRead);
  EXPECT_TRUE(UnlockNoteLayer().isNull());
}

}  // namespace

// Collecting the notes of a drawing: every block, block order then entity order, nothing erased.
#include "FrameTestSupport.h"

#include <drawing/NoteCollection.h>

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvDbLine.h>

#include <vector>

namespace {

// Copies the ids into a standard vector, so that a whole result, order included, can be compared
// with one EXPECT_EQ.
std::vector<BvDbObjectId> asVector(const BvArray<BvDbObjectId>& ids) {
  return {ids.begin(), ids.end()};
}

using CollectNotesTest = WorkingDrawingTest;

TEST_F(CollectNotesTest, DrawingWithoutNotesGivesNothing) {
  // A plain line keeps model space from being empty, so the empty result shows that entities of
  // other kinds are passed over.
  AppendEntity(ModelSpaceOf(database()), new BvDbLine());
  const BvArray<BvDbObjectId> notes = CollectNotes(&database());
  EXPECT_TRUE(notes.isEmpty());
  // The grow length is part of the expected result even when no note was found.
  EXPECT_EQ(notes.growLength(), 8);
}

TEST_F(CollectNotesTest, NullDatabaseGivesNothing) { EXPECT_TRUE(CollectNotes(nullptr).isEmpty()); }

TEST_F(CollectNotesTest, NotesOfEveryBlockInBlockThenEntityOrder) {
  const BvDbObjectId model = ModelSpaceOf(database());
  const BvDbObjectId paper = PaperSpaceOf(database());
  const BvDbObjectId door = AddNamedBlock(database(), L"DOOR");

  // The block definition gets its note first, yet that note is expected last: the order follows
  // the blocks (model, paper, DOOR), not the time at which the notes were added.
  const BvDbObjectId inDoor = AppendEntity(door, new QXNoteText());
  const BvDbObjectId firstInModel = AppendEntity(model, new QXNoteLine());
  // A plain line between two notes must neither appear in the result nor end the walk through the
  // block.
  AppendEntity(model, new BvDbLine());
  const BvDbObjectId secondInModel = AppendEntity(model, new QXNoteText());
  const BvDbObjectId inPaper = AppendEntity(paper, new QXNoteLine());

  EXPECT_EQ(asVector(CollectNotes(&database())),
            (std::vector{firstInModel, secondInModel, inPaper, inDoor}));
  // Without an argument the working database is searched, which here is the fixture's drawing.
  EXPECT_EQ(asVector(CollectNotes()), asVector(CollectNotes(&database())));
}

TEST_F(CollectNotesTest, OnlyNoteInABlockDefinitionIsFound) {
  // The block is never inserted anywhere; its definition alone is enough for the note to be
  // collected.
  const BvDbObjectId inDoor = AppendEntity(AddNamedBlock(database(), L"DOOR"), new QXNoteText());
  EXPECT_EQ(asVector(CollectNotes(&database())), std::vector{inDoor});
}

TEST_F(CollectNotesTest, ErasedNotesAndErasedBlocksAreLeftOut) {
  const BvDbObjectId model = ModelSpaceOf(database());
  const BvDbObjectId kept = AppendEntity(model, new QXNoteLine());
  const BvDbObjectId erased = AppendEntity(model, new QXNoteLine());
  const BvDbObjectId erasedBlock = AddNamedBlock(database(), L"GONE");
  // This note is not erased itself. It must drop out because the block holding it is.
  AppendEntity(erasedBlock, new QXNoteLine());
  // An entity and a block record are both opened through their common base class. Each pointer
  // closes its object at the end of the pass, so nothing is still open for write when the notes
  // are collected.
  for (const BvDbObjectId id : {erased, erasedBlock}) {
    BvDbObjectPointer<BvDbObject> object(id, BvDb::kForWrite);
    ASSERT_EQ(object->erase(), Bvad::eOk);
  }
  EXPECT_EQ(asVector(CollectNotes(&database())), std::vector{kept});
}

TEST_F(CollectNotesTest, NoteThatCannotBeOpenedIsLeftOut) {
  const BvDbObjectId model = ModelSpaceOf(database());
  const BvDbObjectId busy = AppendEntity(model, new QXNoteLine());
  const BvDbObjectId free = AppendEntity(model, new QXNoteLine());
  // Stays open for write until the test ends, so the collector cannot open this note. The second
  // note must still be returned: a failed open skips one entity, not the rest of the block.
  BvDbObjectPointer<BvDbObject> writer(busy, BvDb::kForWrite);
  EXPECT_EQ(asVector(CollectNotes(&database())), std::vector{free});
}

}  // namespace

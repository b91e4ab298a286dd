// The store object's own state: the state of each drawing.
#include <store/NoteStore.h>

#include <gtest/gtest.h>

namespace {

// Exercises what a NoteStore object itself remembers: the save source and one selection state per
// database. This helper makes distinct pointers from small numbers, non-null for n above 0, with
// no database behind them, so the store may only compare them. The first test uses the
// process-wide store and puts its former save source back; the others create their own.
BvDbDatabase* fakeDatabase(std::uintptr_t n) { return reinterpret_cast<BvDbDatabase*>(n * 16); }

// What one caller leaves in the store, the next finds there.
TEST(NoteStoreStateTest, OneStorePerProcess) {
  DrawingNotes& left = GetNoteStore().DrawingOf(fakeDatabase(7));
  EXPECT_EQ(GetNoteStore().FindDrawing(fakeDatabase(7)), &left);
  GetNoteStore().DropDrawing(fakeDatabase(7));
}

// Each drawing's state is made once, made fresh when its document is created and dropped as a
// whole; the others' stay.
TEST(NoteStoreStateTest, DrawingStateIsMadeOncePerDatabaseAndDroppedWhole) {
  NoteStore store;
  DrawingNotes& first = store.DrawingOf(fakeDatabase(1));
  EXPECT_EQ(&store.DrawingOf(fakeDatabase(1)), &first);
  EXPECT_NE(&store.DrawingOf(fakeDatabase(2)), &first);
  EXPECT_EQ(store.FindDrawing(fakeDatabase(1)), &first);
  EXPECT_EQ(first.TrackedNoteIds(), nullptr) << "IDs are followed only for an opened document";
  first.SelectState().mode = NoteSelectState::kNotesOnly;

  store.OpenDrawing(fakeDatabase(1));
  DrawingNotes* opened = store.FindDrawing(fakeDatabase(1));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->SelectState().mode, NoteSelectState::kUndecided);
  ASSERT_NE(opened->TrackedNoteIds(), nullptr);
  EXPECT_FALSE(opened->TrackedNoteIds()->IsFilled());
  store.StopTrackingNoteIds();
  EXPECT_EQ(opened->TrackedNoteIds(), nullptr);

  store.DropDrawing(fakeDatabase(1));
  store.DropDrawing(fakeDatabase(5));
  EXPECT_EQ(store.FindDrawing(fakeDatabase(1)), nullptr);
  EXPECT_NE(store.FindDrawing(fakeDatabase(2)), nullptr) << "the other drawing keeps its state";
}

}  // namespace

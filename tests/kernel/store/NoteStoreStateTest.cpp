// The store object's own state: save source, media cache, selection states.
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
  BvDbDatabase* previous = GetNoteStore().SetSaveSource(fakeDatabase(7));
  EXPECT_EQ(GetNoteStore().SaveSource(), fakeDatabase(7));
  GetNoteStore().SetSaveSource(previous);
}

TEST(NoteStoreStateTest, SetSaveSourceAnswersThePrevious) {
  NoteStore store;
  EXPECT_EQ(store.SetSaveSource(fakeDatabase(1)), nullptr);
  EXPECT_EQ(store.SetSaveSource(fakeDatabase(2)), fakeDatabase(1));
  EXPECT_EQ(store.SetSaveSource(nullptr), fakeDatabase(2));
  EXPECT_EQ(store.SaveSource(), nullptr);
}

TEST(NoteStoreStateTest, SelectStatesAreEnsuredOncePerDatabaseAndDropped) {
  NoteStore store;
  NoteSelectState& first = store.EnsureSelectState(fakeDatabase(1));
  EXPECT_EQ(&store.EnsureSelectState(fakeDatabase(1)), &first);
  EXPECT_NE(&store.EnsureSelectState(fakeDatabase(2)), &first);
  // The first state keeps its address after a second one was added, so callers may hold the
  // reference.
  EXPECT_EQ(store.FindSelectState(fakeDatabase(1)), &first);
  store.DropSelectState(fakeDatabase(1));
  // Dropping a database that has no state does nothing.
  store.DropSelectState(fakeDatabase(5));
  EXPECT_EQ(store.FindSelectState(fakeDatabase(1)), nullptr);
  EXPECT_NE(store.FindSelectState(fakeDatabase(2)), nullptr) << "the other drawing keeps its state";
}

}  // namespace

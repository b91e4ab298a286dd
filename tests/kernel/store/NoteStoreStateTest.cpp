// The store object's own state: save source, media cache, selection states.
#include <store/NoteStore.h>

#include <gtest/gtest.h>

namespace {

BvDbDatabase* fakeDatabase(std::uintptr_t n) { return reinterpret_cast<BvDbDatabase*>(n * 16); }

TEST(NoteStoreStateTest, OneStorePerProcess) { EXPECT_EQ(&GetNoteStore(), &GetNoteStore()); }

TEST(NoteStoreStateTest, SetSaveSourceAnswersThePrevious) {
  NoteStore store;
  EXPECT_EQ(store.SetSaveSource(fakeDatabase(1)), nullptr);
  EXPECT_EQ(store.SetSaveSource(fakeDatabase(2)), fakeDatabase(1));
  EXPECT_EQ(store.SetSaveSource(nullptr), fakeDatabase(2));
  EXPECT_EQ(store.SaveSource(), nullptr);
}

TEST(NoteStoreStateTest, ForgetMediaRecordsOfADatabaseWithoutEntry) {
  NoteStore store;
  store.ForgetMediaRecords(fakeDatabase(3));
  EXPECT_TRUE(store.GetMediaRecords(fakeDatabase(3)).empty());
}

TEST(NoteStoreStateTest, SelectStatesAreEnsuredOncePerDatabaseAndDropped) {
  NoteStore store;
  NoteSelectState& first = store.EnsureSelectState(fakeDatabase(1));
  EXPECT_EQ(&store.EnsureSelectState(fakeDatabase(1)), &first);
  EXPECT_NE(&store.EnsureSelectState(fakeDatabase(2)), &first);
  store.DropSelectState(fakeDatabase(1));
  store.DropSelectState(fakeDatabase(5));
  EXPECT_EQ(&store.EnsureSelectState(fakeDatabase(2)), &store.EnsureSelectState(fakeDatabase(2)));
}

}  // namespace

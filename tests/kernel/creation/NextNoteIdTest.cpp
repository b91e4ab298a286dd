// NextNoteId over the notes of a drawing and the IDs met in data files, read note by note or
// through the note ID index of a drawing whose changes the module follows.
#include "FrameTestSupport.h"

#include <creation/NextNoteId.h>
#include <store/NoteStore.h>

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <json/value.h>

#include <vector>

namespace {

BvDbObjectId appendNote(BvDbObjectId block, const wchar_t* id) {
  auto* note = new QXNoteLine();
  note->SetID(id);
  return AppendEntity(block, note);
}

void setErased(BvDbObjectId id, bool erased) {
  BvDbObjectPointer<BvDbObject> object(id, BvDb::kForWrite, true);
  ASSERT_TRUE(object);
  ASSERT_EQ(object->erase(erased), Bvad::eOk);
}

void setNoteId(BvDbObjectId id, const wchar_t* text) {
  BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
  ASSERT_TRUE(note);
  note->SetID(text);
}

// The store meets the note ID in a data file element, as loading does.
void loadNoteIdIntoStore(int id) {
  Json::Value element(Json::objectValue);
  element["noteType"] = "QXNoteLine";
  element["id"] = id;
  element["state"] = 0;
  element["content"] = Json::Value(Json::objectValue);
  std::optional<NoteRecord> record;
  ASSERT_TRUE(GetNoteStore().RecordFromJson(element, L"/tmp/", record));
  ASSERT_EQ(GetNoteStore().HighestNoteId(), id);
}

class NextNoteIdTest : public WorkingDrawingTest {};

TEST_F(NextNoteIdTest, TheHighestOfTheDrawingAndTheLoadedIdsPlusOne) {
  // The store's highest loaded ID only grows in a process: the cases without it come first.
  struct Case {
    std::vector<const wchar_t*> ids;
    int loadedUpTo;  // 0: nothing loaded
    const wchar_t* expected;
  };
  const Case cases[] = {
      {{}, 0, L"1"},
      {{L"abc", L"7"}, 0, L"8"},
      {{L"  +41xyz", L"-50", L""}, 0, L"42"},
      {{L"3", L"12"}, 20, L"21"},
      {{L"3", L"25"}, 20, L"26"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const wchar_t* id : c.ids)
      appendNote(ModelSpaceOf(database()), id);
    if (c.loadedUpTo != 0)
      loadNoteIdIntoStore(c.loadedUpTo);
    EXPECT_EQ(NextNoteId(), c.expected);
    TearDown();
  }
}

TEST_F(NextNoteIdTest, EveryBlockCountsAndAnErasedNoteDoesNot) {
  appendNote(AddNamedBlock(database(), L"DOOR"), L"9");
  const BvDbObjectId highest = appendNote(PaperSpaceOf(database()), L"30");
  EXPECT_EQ(NextNoteId(), L"31");
  setErased(highest, true);
  EXPECT_EQ(NextNoteId(), L"10");
}

// The module plugged in follows the new document's database: the index must give what a pass
// over the notes gives after every kind of change.
class TrackedNextNoteIdTest : public ModuleDocumentTest {
protected:
  std::wstring fullPass() {
    NoteStore& store = GetNoteStore();
    NoteIdIndex saved = *store.TrackedNoteIds(&database());
    store.ForgetNoteIds(&database());
    std::wstring id = NextNoteId();
    store.TrackNoteIds(&database());
    *store.TrackedNoteIds(&database()) = saved;
    return id;
  }
  void expectNext(const wchar_t* expected) {
    EXPECT_EQ(NextNoteId(), expected);
    EXPECT_EQ(fullPass(), expected);
  }
};

TEST_F(TrackedNextNoteIdTest, TheIndexFollowsAppendEraseUneraseAndIdChanges) {
  ASSERT_NE(GetNoteStore().TrackedNoteIds(&database()), nullptr);
  const BvDbObjectId model = ModelSpaceOf(database());
  // Notes already in the drawing when the index is first used are read once.
  appendNote(model, L"4");
  expectNext(L"5");
  ASSERT_TRUE(GetNoteStore().TrackedNoteIds(&database())->IsFilled());
  const BvDbObjectId twelve = appendNote(AddNamedBlock(database(), L"DOOR"), L"12");
  appendNote(model, L"12");
  expectNext(L"13");
  setErased(twelve, true);
  expectNext(L"13");  // the other "12" still counts
  const BvDbObjectId other = appendNote(model, L"15");
  setErased(other, true);
  expectNext(L"13");
  setErased(other, false);
  expectNext(L"16");
  setNoteId(other, L"2");
  expectNext(L"13");
  AppendEntity(model, new QXNoteText());  // an empty ID counts as 0
  expectNext(L"13");
}

TEST_F(TrackedNextNoteIdTest, ClosingTheDocumentForgetsItsIndex) {
  BvDbDatabase* closed = &database();
  bvDocManagerPtr()->closeDocument(document_);
  document_ = nullptr;
  EXPECT_EQ(GetNoteStore().TrackedNoteIds(closed), nullptr);
}

}  // namespace

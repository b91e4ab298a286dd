// NextNoteId over the notes of a drawing and the IDs met in data files, read note by note or
// through the note ID index of a drawing whose changes the module follows.
#include "FixtureDocumentLock.h"
#include "FrameTestSupport.h"

#include <creation/NextNoteId.h>
#include <frame/ModuleEntryPoint.h>
#include <store/NoteStore.h>
#include <store/record/RecordJson.h>

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvRxDynamicLinker.h>

#include <json/value.h>

#include <string>
#include <vector>

namespace {

BvDbObjectId appendNote(BvDbObjectId block, const std::wstring& id) {
  auto* note = new QXNoteLine();
  note->SetID(id);
  return AppendEntity(block, note);
}

void setErased(BvDbObjectId id, bool erased) {
  const FixtureDocumentLock lock(id.database());
  BvDbObjectPointer<BvDbObject> object(id, BvDb::kForWrite, true);
  ASSERT_TRUE(object);
  ASSERT_EQ(object->erase(erased), Bvad::eOk);
}

void setNoteId(BvDbObjectId id, const std::wstring& text) {
  const FixtureDocumentLock lock(id.database());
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
  const NoteElementRead read = RecordFromJson(element, L"/tmp/");
  ASSERT_TRUE(read.record);
  GetNoteStore().RaiseHighestNoteId(read.highestId);
  ASSERT_EQ(GetNoteStore().HighestNoteId(), id);
}

// The ID n above the highest ID the store has met so far in this process (which only grows), so
// that a test's drawing decides the next ID whatever ran before it.
std::wstring above(int base, int n) { return std::to_wstring(base + n); }

class NextNoteIdTest : public WorkingDrawingTest {};

TEST_F(NextNoteIdTest, TheHighestOfTheDrawingAndTheLoadedIdsPlusOne) {
  // The store's highest loaded ID only grows in a process: the cases without it come first, and
  // this test must run before anything else loads IDs (it is the first in this program).
  struct Case {
    std::vector<const wchar_t*> ids;
    int loadedUpTo;  // 0: nothing loaded
    const wchar_t* expected;
  };
  const Case cases[] = {
      {{}, 0, L"1"},
      {{L"abc", L"7"}, 0, L"8"},
      {{L"  +41xyz", L"-50", L""}, 0, L"42"},
      {{L"7", L"3000000000", L"2147483647"}, 0, L"8"},
      {{L"2147483646"}, 0, L"2147483647"},
      {{L"3", L"12"}, 20, L"21"},
      {{L"3", L"25"}, 20, L"26"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const wchar_t* id : c.ids)
      appendNote(ModelSpaceOf(database()), id);
    if (c.loadedUpTo != 0)
      loadNoteIdIntoStore(c.loadedUpTo);
    EXPECT_EQ(NextNoteId(GetNoteStore()), c.expected);
    TearDown();
  }
}

TEST_F(NextNoteIdTest, EveryBlockCountsAndAnErasedNoteDoesNot) {
  const int base = GetNoteStore().HighestNoteId();
  appendNote(AddNamedBlock(database(), L"DOOR"), above(base, 9));
  const BvDbObjectId highest = appendNote(PaperSpaceOf(database()), above(base, 30));
  EXPECT_EQ(NextNoteId(GetNoteStore()), above(base, 31));
  setErased(highest, true);
  EXPECT_EQ(NextNoteId(GetNoteStore()), above(base, 10));
}

// The module plugged in follows the new document's database: the index must give what a pass
// over the notes gives after every kind of change.
class TrackedNextNoteIdTest : public ModuleDocumentTest {
protected:
  std::wstring fullPass() {
    DrawingNotes& drawing = *GetNoteStore().FindDrawing(&database());
    NoteIdIndex saved = *drawing.TrackedNoteIds();
    drawing.StopTrackingNoteIds();
    std::wstring id = NextNoteId(GetNoteStore());
    drawing.TrackNoteIds();
    *drawing.TrackedNoteIds() = saved;
    return id;
  }
  void expectNext(int n) {
    EXPECT_EQ(NextNoteId(GetNoteStore()), above(base_, n));
    EXPECT_EQ(fullPass(), above(base_, n));
  }
  std::wstring id(int n) const { return above(base_, n); }

  const int base_ = GetNoteStore().HighestNoteId();
};

TEST_F(TrackedNextNoteIdTest, TheIndexFollowsAppendEraseUneraseAndIdChanges) {
  ASSERT_NE(GetNoteStore().FindDrawing(&database()), nullptr);
  ASSERT_NE(GetNoteStore().FindDrawing(&database())->TrackedNoteIds(), nullptr);
  const BvDbObjectId model = ModelSpaceOf(database());
  // Notes already in the drawing when the index is first used are read once.
  appendNote(model, id(4));
  expectNext(5);
  ASSERT_TRUE(GetNoteStore().FindDrawing(&database())->TrackedNoteIds()->IsFilled());
  const BvDbObjectId twelve = appendNote(AddNamedBlock(database(), L"DOOR"), id(12));
  appendNote(model, id(12));
  expectNext(13);
  setErased(twelve, true);
  expectNext(13);  // the other "12" still counts
  const BvDbObjectId other = appendNote(model, id(15));
  setErased(other, true);
  expectNext(13);
  setErased(other, false);
  expectNext(16);
  setNoteId(other, id(2));
  expectNext(13);
  AppendEntity(model, new QXNoteText());  // an empty ID counts as 0, below every other
  expectNext(13);
}

TEST_F(TrackedNextNoteIdTest, ClosingTheDocumentForgetsItsIndex) {
  BvDbDatabase* closed = &database();
  bvDocManagerPtr()->closeDocument(document_);
  document_ = nullptr;
  EXPECT_EQ(GetNoteStore().FindDrawing(closed), nullptr);
}

// Unplugged, the module no longer hears of documents closing, so no index may outlive it; the
// drawing is read note by note from then on.
TEST_F(TrackedNextNoteIdTest, UnloadingTheModuleForgetsEveryIndex) {
  appendNote(ModelSpaceOf(database()), id(4));
  expectNext(5);
  ASSERT_EQ(ModuleEntryPoint(BvRx::kUnloadAppMsg, appId()), 0);
  ASSERT_NE(GetNoteStore().FindDrawing(&database()), nullptr);
  EXPECT_EQ(GetNoteStore().FindDrawing(&database())->TrackedNoteIds(), nullptr);
  ASSERT_EQ(ModuleEntryPoint(BvRx::kInitAppMsg, appId()), 0);
  EXPECT_EQ(NextNoteId(GetNoteStore()), id(5));
}

}  // namespace

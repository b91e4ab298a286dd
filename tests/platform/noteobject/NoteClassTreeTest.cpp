// The note class tree: registration by name, instances made by the class, isKindOf and cast.
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvUtf8.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds the expected note class tree as a table and compares it with the runtime class objects.
// One test walks the table and checks lookup by name, parent and creation for each row; the other
// takes pairs of derived and base class and checks isKindOf and cast in both directions. A new
// note class is covered by the first test once it has a row in the table.
struct NoteClass {
  const BvRxClass* runtimeClass;
  const wchar_t* name;
  const BvRxClass* parent;
};

// Parents are the direct ones: QXNoteVoice hangs below QXNotePictrue, while QXNoteVideo sits
// directly below QXNoteBase.
const NoteClass kNoteClasses[] = {
    {QXNoteBase::desc(), L"QXNoteBase", BvDbEntity::desc()},
    {QXNoteLine::desc(), L"QXNoteLine", QXNoteBase::desc()},
    {QXNoteArrow::desc(), L"QXNoteArrow", QXNoteLine::desc()},
    {QXNoteRect::desc(), L"QXNoteRect", QXNoteBase::desc()},
    {QXNoteEllipse::desc(), L"QXNoteEllipse", QXNoteRect::desc()},
    {QXNoteHandDrawLine::desc(), L"QXNoteHandDrawLine", QXNoteBase::desc()},
    {QXNoteCloudLine::desc(), L"QXNoteCloudLine", QXNoteHandDrawLine::desc()},
    {QXNoteText::desc(), L"QXNoteText", QXNoteBase::desc()},
    {QXNoteLeader::desc(), L"QXNoteLeader", QXNoteText::desc()},
    {QXNotePictrue::desc(), L"QXNotePictrue", QXNoteBase::desc()},
    {QXNoteVoice::desc(), L"QXNoteVoice", QXNotePictrue::desc()},
    {QXNoteVideo::desc(), L"QXNoteVideo", QXNoteBase::desc()},
};

TEST(NoteClassTreeTest, EveryClassIsRegisteredWithItsParentAndMakesItsOwnInstances) {
  for (const NoteClass& noteClass : kNoteClasses) {
    SCOPED_TRACE(bvToUtf8(noteClass.name));
    // Compares addresses, so the name has to lead to the very same class object that desc()
    // returns.
    EXPECT_EQ(bvrxFindBvRxClass(noteClass.name), noteClass.runtimeClass);
    EXPECT_EQ(noteClass.runtimeClass->myParent(), noteClass.parent);
    const std::unique_ptr<BvRxObject> instance(noteClass.runtimeClass->create());
    ASSERT_NE(instance, nullptr);
    // isA() gives the exact class, so a class that made instances of its parent would fail here,
    // which isKindOf on the parent would not show.
    EXPECT_EQ(instance->isA(), noteClass.runtimeClass);
  }
}

TEST(NoteClassTreeTest, IsKindOfAndCastFollowTheTreeDownwardsOnly) {
  struct Pair {
    const BvRxClass* derived;
    const BvRxClass* base;
  };
  // The pairs whose base is itself a note class below QXNoteBase.
  const Pair pairs[] = {
      {QXNoteArrow::desc(), QXNoteLine::desc()},
      {QXNoteEllipse::desc(), QXNoteRect::desc()},
      {QXNoteCloudLine::desc(), QXNoteHandDrawLine::desc()},
      {QXNoteLeader::desc(), QXNoteText::desc()},
      {QXNoteVoice::desc(), QXNotePictrue::desc()},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(bvToUtf8(pair.derived->name()));
    const std::unique_ptr<BvRxObject> derived(pair.derived->create());
    const std::unique_ptr<BvRxObject> base(pair.base->create());
    EXPECT_TRUE(derived->isKindOf(pair.base));
    EXPECT_TRUE(derived->isKindOf(QXNoteBase::desc()));
    EXPECT_FALSE(base->isKindOf(pair.derived));
  }

  QXNoteArrow arrow;
  QXNoteLine line;
  EXPECT_EQ(QXNoteLine::cast(&arrow), &arrow);
  EXPECT_EQ(QXNoteArrow::cast(&line), nullptr);
  EXPECT_EQ(QXNoteBase::cast(&arrow), &arrow);
  QXNoteVideo video;
  EXPECT_EQ(QXNotePictrue::cast(&video), nullptr) << "a video note is no picture note";
  QXNoteVoice voice;
  EXPECT_EQ(QXNotePictrue::cast(&voice), &voice);
  // A null pointer may be cast and gives null back.
  EXPECT_EQ(QXNoteVoice::cast(nullptr), nullptr);
}

}  // namespace

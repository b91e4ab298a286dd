// The selection filter's verdicts as the editor reactor reads them back: in the order they were
// kept, for one check only, and never once the drawing has changed.
#include "FrameTestSupport.h"

#include <hooks/SelectionVerdicts.h>

#include <noteobject/QXNoteLine.h>

namespace {

class SelectionVerdictsTest : public WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    first_ = AppendEntity(ModelSpaceOf(database()), new QXNoteLine());
    second_ = AppendEntity(ModelSpaceOf(database()), new QXNoteLine());
  }
  void record() { verdicts_.Record(database(), {{first_, true, false}, {second_, true, true}}); }

  SelectionVerdicts verdicts_;
  BvDbObjectId first_;
  BvDbObjectId second_;
};

TEST_F(SelectionVerdictsTest, AreReadInTheOrderKeptAndOnlyOnce) {
  record();
  SelectionVerdicts::Cursor cursor = verdicts_.Take(&database());
  // An object selected before the kept picks has no verdict, and does not move the cursor.
  EXPECT_EQ(cursor.Next(second_), nullptr);
  const SelectionVerdicts::Verdict* first = cursor.Next(first_);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->leavesSelection);
  const SelectionVerdicts::Verdict* second = cursor.Next(second_);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->leavesSelection);
  EXPECT_EQ(cursor.Next(second_), nullptr);

  SelectionVerdicts::Cursor again = verdicts_.Take(&database());
  EXPECT_EQ(again.Next(first_), nullptr);
}

TEST_F(SelectionVerdictsTest, AreNoneForAChangedDrawingAnotherDrawingOrAfterClear) {
  record();
  {
    BvDbObjectPointer<QXNoteLine> note(first_, BvDb::kForWrite);
    ASSERT_EQ(note->setVisibility(BvDb::kInvisible), Bvad::eOk);
  }
  EXPECT_EQ(verdicts_.Take(&database()).Next(first_), nullptr) << "changed drawing";

  record();
  BvDbDatabase other(true);
  EXPECT_EQ(verdicts_.Take(&other).Next(first_), nullptr) << "another drawing";
  EXPECT_EQ(verdicts_.Take(&database()).Next(first_), nullptr) << "taken for the other drawing";

  record();
  verdicts_.Clear();
  EXPECT_EQ(verdicts_.Take(&database()).Next(first_), nullptr) << "cleared";
}

}  // namespace

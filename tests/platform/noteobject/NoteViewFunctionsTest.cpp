// The view functions of the note module, on the host's current view.
#include <noteobject/NoteViewFunctions.h>
#include <noteobject/Tolerance.h>

#include <bvad/BvEdView.h>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Restores the host's current view after each test.
class NoteViewFunctionsTest : public ::testing::Test {
protected:
  // Assigns the saved copy back into the shared view, undoing whatever a test has set.
  void TearDown() override { BvEdView::current() = saved_; }

  // A reference, so the setters called in the tests act on the same view the functions read.
  BvEdView& view = BvEdView::current();

private:
  // A copy, made when the fixture is constructed and thus before the test body changes the view.
  BvEdView saved_ = BvEdView::current();
};

TEST_F(NoteViewFunctionsTest, Is2DViewFollowsTheView) {
  view.set2D(true);
  EXPECT_NE(Is2DView(), 0);
  view.set2D(false);
  EXPECT_EQ(Is2DView(), 0);
}

// The quarter turn takes (1, 0) to (0, 1); adding the origin (10, 20, 1) gives (10, 21), and z
// becomes 2 + 1 = 3.
TEST_F(NoteViewFunctionsTest, UcsToWcsTurnsAndMovesPointsAndAddsTheUcsAngleToAngles) {
  view.setUcs({10, 20, 1}, std::numbers::pi / 2);
  const BvGePoint3d world = UcsToWcs(BvGePoint3d(1, 0, 2));
  EXPECT_TRUE(world.isEqualTo({10, 21, 3}, BvGeTol(1e-12, 1e-12)));
  EXPECT_DOUBLE_EQ(UcsToWcs(0.0), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(UcsToWcs(0.25), 0.25 + std::numbers::pi / 2);
}

// 30 pixels at 4 per unit are 7.5 units, and 15 at 0.5 are 30.
TEST_F(NoteViewFunctionsTest, PixelToWcsDividesByTheZoom) {
  view.setPixelsPerUnit(4.0);
  EXPECT_DOUBLE_EQ(PixelToWcs(30.0), 7.5);
  view.setPixelsPerUnit(0.5);
  EXPECT_DOUBLE_EQ(PixelToWcs(15.0), 30.0);
  view.setPixelsPerUnit(0.0);
  EXPECT_DOUBLE_EQ(PixelToWcs(15.0), 15.0) << "no usable zoom counts one pixel per unit";
}

TEST_F(NoteViewFunctionsTest, CurrentCommandNamesComeFromTheView) {
  view.setCommandNames(L"MOVE GRIP_STRETCH");
  EXPECT_EQ(GetCurCommandNames(), L"MOVE GRIP_STRETCH");
  view.setCommandNames(L"");
  EXPECT_TRUE(GetCurCommandNames().empty());
}

// An offset of 0.00005 lies within the tolerance of 0.0001, one of 0.0002 does not.
TEST(ToleranceTest, InstanceHasThatSizeForPointsAndVectors) {
  const BvGeTol tol = Tolerance::instance(0.0001);
  EXPECT_DOUBLE_EQ(tol.equalPoint(), 0.0001);
  EXPECT_DOUBLE_EQ(tol.equalVector(), 0.0001);
  EXPECT_TRUE(BvGePoint3d(1, 1, 0).isEqualTo({1.00005, 1, 0}, tol));
  EXPECT_FALSE(BvGePoint3d(1, 1, 0).isEqualTo({1.0002, 1, 0}, tol));
}

}  // namespace

// The host's note property panel: the values it refuses, and the lines it prints when shown
// and hidden.
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxNotePropertyPanel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Panel = CQxNotePropertyPanel;

TEST(NotePropertyPanelTest, RefusedValuesChangeNothing) {
  BvDbDatabase database;
  // The panel gets no database of its own, so the working one is set before linetype names are
  // tried.
  bvdbHostApplicationServices()->setWorkingDatabase(&database);
  Panel panel;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(panel.SetLinetypeName(L"NO-SUCH-LINETYPE"));
  EXPECT_FALSE(panel.SetLinetypeName(L""));
  // NaN compares false with everything, so a test for values below zero would not catch it.
  for (const double weight : {-0.5, nan, infinity, -infinity})
    EXPECT_FALSE(panel.SetLineWeight(weight)) << weight;
  // 256 is accepted below, so 257 is the first index past the upper end, as -1 is below the lower
  // one.
  for (const int index : {-1, 257, 1000}) {
    EXPECT_FALSE(panel.SetColorIndex(index)) << index;
    EXPECT_FALSE(panel.SetBackgroundColorIndex(index)) << index;
    EXPECT_FALSE(panel.SetTextColorIndex(index)) << index;
  }
  // 31 is 1 + 2 + 4 + 8 + 16, which shows all five categories, so the line proves that no refused
  // value was stored.
  panel.SetCategories(31);
  EXPECT_EQ(panel.ShowLine(), "[panel] show 31 linetype=Continuous lineweight=2 color=240 "
                              "background=off backgroundcolor=7 textcolor=255");
  // The ends of the ranges are taken.
  EXPECT_TRUE(panel.SetLinetypeName(L"Continuous"));
  EXPECT_TRUE(panel.SetLineWeight(0.0));
  EXPECT_TRUE(panel.SetColorIndex(256));
  EXPECT_TRUE(panel.SetBackgroundColorIndex(0));
  // The services outlive this test, but the database is local and must not stay the working one.
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(NotePropertyPanelTest, ShowPrintsTheShownCategoriesAndHidePrintsOncePerShow) {
  Panel panel;
  BvTranscriptCapture transcript;
  // These two flags add up to 10, the number printed after "show".
  panel.SetCategories(Panel::kLineWeight | Panel::kBackground);
  ASSERT_TRUE(panel.SetLineWeight(2.5));
  ASSERT_TRUE(panel.SetBackgroundColorIndex(3));
  // Switched off, the background colour stays and is still shown.
  panel.SetDrawBackground(false);
  panel.Show(0);
  panel.Hide();
  // Nothing is shown any more, so this call adds no line.
  panel.Hide();
  // Replaces the earlier categories: only 16 is left.
  panel.SetCategories(Panel::kTextColor);
  panel.Show(0);
  panel.Hide();
  EXPECT_EQ(transcript.text(), "[panel] show 10 lineweight=2.5 background=off backgroundcolor=3\n"
                               "[panel] hide\n"
                               "[panel] show 16 textcolor=255\n"
                               "[panel] hide\n");
}

}  // namespace

// Note properties: defaults, values the setters refuse, text styles, media lists, leaders.
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteHandDrawLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbTextStyleTable.h>

#include "BvadTestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Sets properties on notes and reads them back through the getters. Most tests keep their notes on
// the stack, outside a drawing; the text style test alone needs a database, because a style is
// judged by the record its id leads to. Refused numbers and points show only as an unchanged
// value, while SetTextStyle also reports a refusal through its status.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NotePropertiesTest, NewNotesHaveTheDefaults) {
  const QXNoteArrow arrow;
  EXPECT_TRUE(arrow.GetID().empty());
  EXPECT_EQ(arrow.GetUserID(), 0);
  EXPECT_EQ(arrow.GetTextColorIndex(), 0);
  EXPECT_EQ(arrow.GetHatchColorIndex(), 0);
  EXPECT_DOUBLE_EQ(arrow.GetTextSize(), 3.5);
  EXPECT_DOUBLE_EQ(arrow.GetLineWeight(), 4.0);
  EXPECT_FALSE(arrow.IsDrawBackgroud());
  EXPECT_TRUE(arrow.GetTextStyle().isNull());
  EXPECT_EQ(arrow.GetVersionInJson(), 1);
  EXPECT_DOUBLE_EQ(arrow.GetArrowSize(), 22.5);

  const QXNoteVoice voice;
  EXPECT_EQ(voice.GetSeconds(), 0);
  EXPECT_TRUE(voice.GetAllFile().isEmpty());
  // The voice file is the first entry of the file list; with an empty list the getter gives an
  // empty string.
  EXPECT_TRUE(voice.GetVoiceFile().empty());
}

TEST(NotePropertiesTest, ValuesThatAreNotFiniteAreIgnored) {
  for (const double bad : {kNaN, kInfinity, -kInfinity}) {
    QXNoteArrow arrow;
    // A good point goes in first, so the check can tell keeping the last value from falling back
    // to the default. One bad coordinate is enough to refuse the whole point.
    arrow.SetStartPoint({1, 2, 3});
    arrow.SetStartPoint({bad, 0, 0});
    arrow.SetEndPoint({0, 0, bad});
    arrow.SetArrowSize(bad);
    arrow.SetTextSize(bad);
    arrow.SetLineWeight(bad);
    EXPECT_EQ(arrow.GetStartPoint(), BvGePoint3d(1, 2, 3));
    EXPECT_EQ(arrow.GetEndPoint(), BvGePoint3d::kOrigin);
    EXPECT_DOUBLE_EQ(arrow.GetArrowSize(), 22.5);
    EXPECT_DOUBLE_EQ(arrow.GetTextSize(), 3.5);
    EXPECT_DOUBLE_EQ(arrow.GetLineWeight(), 4.0);

    QXNoteHandDrawLine stroke;
    BvArray<BvGePoint3d> points;
    points.append({1, 1, 0});
    stroke.SetPointList(points);
    points.append({2, bad, 0});
    stroke.SetPointList(points);
    EXPECT_EQ(stroke.GetPointList().length(), 1) << "a list with a bad point is refused whole";

    QXNoteVideo video;
    // A refused value takes no slot in the list, so 4.5 lands at index 0.
    video.AddFileSecond(bad);
    video.AddFileSecond(4.5);
    ASSERT_EQ(video.GetAllFileSecond().length(), 1);
    EXPECT_DOUBLE_EQ(video.GetAllFileSecond()[0], 4.5);
  }
}

TEST(NotePropertiesTest, MediaListsRunIndexForIndex) {
  QXNoteVoice voice;
  // An empty comment still takes its slot. Without it, "second" would move to index 0 and belong
  // to the wrong file.
  voice.AddFile(L"/n/first.amr", L"");
  voice.AddFile(L"/n/second.amr", L"second");
  EXPECT_EQ(voice.GetVoiceFile(), L"/n/first.amr");
  ASSERT_EQ(voice.GetAllComments().length(), 2);
  EXPECT_EQ(voice.GetAllComments()[1], L"second");

  QXNoteVideo video;
  // One AddFile call fills a slot in the files, keys and comments together. Cover files are added
  // on their own and may outnumber the files, here two against one.
  video.AddFile(L"/n/a.webm", L"ka", L"");
  video.AddCoverFile(L"/n/a.jpg");
  video.AddCoverFile(L"/n/b.jpg");
  EXPECT_EQ(video.GetAllFile().length(), 1);
  EXPECT_EQ(video.GetAllFileKey().length(), 1);
  EXPECT_EQ(video.GetAllComments().length(), 1);
  EXPECT_EQ(video.GetAllCoverFile().length(), 2);
}

TEST(NotePropertiesTest, TextInRightIsSeenAlongTheTextDirection) {
  struct Case {
    BvGePoint3d textPosition;
    double rotation;
    bool inRight;
  };
  // The results follow the sign of the offset from the leader point (10,10) along the direction
  // (cos r, sin r), with r in radians. Text at (5,12) has offset (-5,2): along (1,0) that is -5,
  // so not right, but turned by pi it is 5, so right. Text at (10,15) gives 5 at pi/2 and -5 at
  // -pi/2. An offset of zero counts as right at either angle tried.
  const Case cases[] = {
      {{15, 12, 0}, 0.0, true},
      {{5, 12, 0}, 0.0, false},
      {{10, 10, 0}, 0.0, true},
      {{10, 10, 0}, 1.0, true},
      {{5, 12, 0}, std::numbers::pi, true},
      {{10, 15, 0}, std::numbers::pi / 2, true},
      {{10, 15, 0}, -std::numbers::pi / 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "text at " << c.textPosition.x << "," << c.textPosition.y
                                    << " rotation " << c.rotation);
    QXNoteLeader leader;
    leader.SetLeaderPoint({10, 10, 0});
    leader.SetTextPosition(c.textPosition);
    leader.SetRotation(c.rotation);
    EXPECT_EQ(leader.IsTextInRight(), c.inRight);
  }
}

class NoteTextStyleTest : public DatabaseTest {
protected:
  BvDbDatabase database;
};

TEST_F(NoteTextStyleTest, OnlyTextStyleRecordsOrNothingAreAccepted) {
  BvDbObjectId standardId;
  BvDbObjectId layerZeroId = database.layerZeroId();
  {
    BvDbObjectPointer<BvDbTextStyleTable> styles(database.textStyleTableId(), BvDb::kForRead);
    ASSERT_EQ(styles->getAt(kBvDbStandardTextStyle, standardId), Bvad::eOk);
  }
  QXNoteText text;
  {
    // The check works while someone else has the record open for write.
    BvDbObjectPointer<BvDbTextStyleTableRecord> open(standardId, BvDb::kForWrite);
    EXPECT_EQ(text.SetTextStyle(standardId), Bvad::eOk);
  }
  EXPECT_EQ(text.GetTextStyle(), standardId);
  // Layer zero is a valid id in the same database but no text style record, so it is refused and
  // the earlier style stays.
  EXPECT_EQ(text.SetTextStyle(layerZeroId), Bvad::eInvalidInput);
  EXPECT_EQ(text.GetTextStyle(), standardId);
  // The null id is accepted and takes the style off the note.
  EXPECT_EQ(text.SetTextStyle(BvDbObjectId::kNull), Bvad::eOk);
  EXPECT_TRUE(text.GetTextStyle().isNull());
}

}  // namespace

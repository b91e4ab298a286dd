// Sample notes of every class and their comparison.
#include "NoteSamples.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvUtf8.h>

#include <gtest/gtest.h>

namespace {

// Builds twelve notes, one per class, and compares two notes through their getters.
// makeSampleNotes counts a serial up from 1 and hands it to sample, which creates the note and has
// fillBase derive the base values from it, before the class's own setters run. For serial 2 the ID
// is "102", the text size 3.25, the version 1 and the user ID 9007199254740995, an odd number
// above 2^53 that a double cannot hold, so a detour through double would show. expectSameNote
// first requires equal classes, then compares the base values and whatever the matching casts give
// access to.
void fillBase(QXNoteBase& note, int serial) {
  note.SetID(std::to_wstring(100 + serial));
  note.SetUserID(9007199254740993LL + serial);
  note.SetTextColorIndex(static_cast<std::uint16_t>(10 + serial));
  note.SetHatchColorIndex(static_cast<std::uint16_t>(300 + serial));
  note.SetTextSize(1.25 + serial);
  note.SetLineWeight(0.5 + serial);
  note.SetDrawBackgroud(true);
  // Odd samples need a newer note module than this one.
  note.SetVersionInJson(1 + serial % 2);
}

// Gives the freehand and the cloud sample the same three points, with a negative x, fractions and
// a non-zero z among them, so that a lost sign or a dropped z shows up in a comparison.
BvArray<BvGePoint3d> strokePoints() {
  BvArray<BvGePoint3d> points;
  for (const BvGePoint3d& point :
       {BvGePoint3d(0, 0, 0), BvGePoint3d(1.5, 2, 0), BvGePoint3d(-3, 4.25, 0.5)})
    points.append(point);
  return points;
}

// Returns the concrete type rather than a base pointer, so the caller can still use the class's
// own setters before moving the note into the list.
template <typename Note>
std::unique_ptr<Note> sample(int serial) {
  auto note = std::make_unique<Note>();
  fillBase(*note, serial);
  return note;
}

// Accepts differences within 1e-9 and only records a failure, so the caller goes on to its next
// property. The text in what tells which point differed.
void expectSamePoint(const BvGePoint3d& expected, const BvGePoint3d& actual, const char* what) {
  EXPECT_TRUE(expected.isEqualTo(actual, BvGeTol(1e-9, 1e-9)))
      << what << ": expected (" << expected.x << ", " << expected.y << ", " << expected.z
      << "), got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

void expectSameStrings(const BvArray<BvString>& expected, const BvArray<BvString>& actual,
                       const char* what) {
  // Keeps the loop below from indexing past the shorter list. A fatal assertion leaves only this
  // function, so the caller still compares its remaining properties.
  ASSERT_EQ(expected.length(), actual.length()) << what;
  for (int i = 0; i < expected.length(); ++i)
    EXPECT_EQ(expected[i], actual[i]) << what << " #" << i;
}

}  // namespace

// The order of the blocks decides the values: the line is serial 1 (ID "101", version 2) and the
// plain base note is serial 12 (ID "112", version 1). A note inserted in between shifts the values
// of all later ones. The caller owns the returned notes.
std::vector<std::unique_ptr<QXNoteBase>> makeSampleNotes() {
  std::vector<std::unique_ptr<QXNoteBase>> notes;
  int serial = 0;

  auto line = sample<QXNoteLine>(++serial);
  line->SetStartPoint({1, 2, 0});
  line->SetEndPoint({5, -6, 0.25});
  notes.push_back(std::move(line));

  auto arrow = sample<QXNoteArrow>(++serial);
  arrow->SetStartPoint({-1, 2, 0});
  arrow->SetEndPoint({7, 8, 0});
  arrow->SetArrowSize(11.5);
  notes.push_back(std::move(arrow));

  auto rect = sample<QXNoteRect>(++serial);
  rect->SetPoint({1, 1, 0}, {4, 3, 0});
  rect->SetRotation(0.5);
  notes.push_back(std::move(rect));

  auto ellipse = sample<QXNoteEllipse>(++serial);
  ellipse->SetPoint({-2, -1, 0}, {2, 1, 0});
  ellipse->SetRotation(-0.25);
  notes.push_back(std::move(ellipse));

  auto freeHand = sample<QXNoteHandDrawLine>(++serial);
  freeHand->SetPointList(strokePoints());
  notes.push_back(std::move(freeHand));

  auto cloud = sample<QXNoteCloudLine>(++serial);
  cloud->SetPointList(strokePoints());
  cloud->SetClosed(true);
  notes.push_back(std::move(cloud));

  auto text = sample<QXNoteText>(++serial);
  // Hangul and a line break in one text, so a copy that loses either one no longer compares equal.
  text->SetText(L"도면 주석\n두 번째 줄");
  text->SetTextPosition({10, 20, 0});
  text->SetRotation(0.75);
  notes.push_back(std::move(text));

  auto leader = sample<QXNoteLeader>(++serial);
  leader->SetText(L"leader");
  leader->SetTextPosition({30, 5, 0});
  leader->SetRotation(-0.5);
  leader->SetLeaderPoint({25, 0, 0});
  notes.push_back(std::move(leader));

  auto picture = sample<QXNotePictrue>(++serial);
  picture->SetPosition({3, 3, 0});
  picture->AddFile(L"/notes/a.png", L"첫 사진");
  // An empty comment after a filled one shows whether a copy keeps the empty entry in its place.
  picture->AddFile(L"/notes/b.png", L"");
  notes.push_back(std::move(picture));

  auto voice = sample<QXNoteVoice>(++serial);
  voice->SetPosition({-4, 2, 0});
  voice->AddFile(L"/notes/v.amr", L"voice");
  // 65535 is the largest number that fits in 16 unsigned bits, so a narrower or signed 16-bit
  // store would change it.
  voice->SetSeconds(65535);
  notes.push_back(std::move(voice));

  auto video = sample<QXNoteVideo>(++serial);
  video->SetPosition({8, -8, 0});
  video->AddFile(L"/notes/c1.webm", L"key-1", L"clip one");
  video->AddFile(L"/notes/c2.webm", L"key-2", L"");
  // Two files, one cover and three second values: the lists have different lengths on purpose of
  // the comparison, which checks each list's length separately.
  video->AddCoverFile(L"/notes/c1.jpg");
  video->AddFileSecond(12.5);
  video->AddFileSecond(3.0);
  video->AddFileSecond(0.25);
  notes.push_back(std::move(video));

  // The plain base note has no points and no rotation, which makes it the sample on which pointsOf
  // in the transform tests returns an empty list.
  notes.push_back(sample<QXNoteBase>(++serial));
  return notes;
}

void expectSameNote(const QXNoteBase& expected, const QXNoteBase& actual) {
  // Ends the comparison when the classes differ, because the blocks below cast the actual note to
  // the class found for the expected one and use the result without a null check.
  ASSERT_EQ(expected.isA(), actual.isA()) << bvToUtf8(actual.isA()->name());
  SCOPED_TRACE(bvToUtf8(expected.isA()->name()));
  EXPECT_EQ(expected.GetID(), actual.GetID());
  EXPECT_EQ(expected.GetUserID(), actual.GetUserID());
  EXPECT_EQ(expected.GetTextColorIndex(), actual.GetTextColorIndex());
  EXPECT_EQ(expected.GetHatchColorIndex(), actual.GetHatchColorIndex());
  EXPECT_DOUBLE_EQ(expected.GetTextSize(), actual.GetTextSize());
  EXPECT_DOUBLE_EQ(expected.GetLineWeight(), actual.GetLineWeight());
  EXPECT_EQ(expected.IsDrawBackgroud(), actual.IsDrawBackgroud());
  EXPECT_EQ(expected.GetVersionInJson(), actual.GetVersionInJson());
  // The status also depends on the module version from the host setting, so both notes have to be
  // read under the same setting, as happens here.
  EXPECT_EQ(expected.GetVersionStatus(), actual.GetVersionStatus());
  // The class blocks are separate ifs, not an else chain, so a note that casts to several of these
  // classes is compared in each matching block.
  if (const auto* line = QXNoteLine::cast(&expected)) {
    const auto* other = QXNoteLine::cast(&actual);
    expectSamePoint(line->GetStartPoint(), other->GetStartPoint(), "start point");
    expectSamePoint(line->GetEndPoint(), other->GetEndPoint(), "end point");
  }
  if (const auto* arrow = QXNoteArrow::cast(&expected)) {
    EXPECT_DOUBLE_EQ(arrow->GetArrowSize(), QXNoteArrow::cast(&actual)->GetArrowSize());
  }
  if (const auto* rect = QXNoteRect::cast(&expected)) {
    const auto* other = QXNoteRect::cast(&actual);
    BvGePoint3d first, second, otherFirst, otherSecond;
    rect->GetPoint(&first, &second);
    other->GetPoint(&otherFirst, &otherSecond);
    expectSamePoint(first, otherFirst, "first corner");
    expectSamePoint(second, otherSecond, "second corner");
    EXPECT_DOUBLE_EQ(rect->GetRotation(), other->GetRotation());
  }
  if (const auto* stroke = QXNoteHandDrawLine::cast(&expected)) {
    const auto* other = QXNoteHandDrawLine::cast(&actual);
    const BvArray<BvGePoint3d> points = stroke->GetPointList();
    const BvArray<BvGePoint3d> otherPoints = other->GetPointList();
    // Stops before the loop can read past the shorter list. This leaves expectSameNote itself, so
    // nothing further is compared for this note.
    ASSERT_EQ(points.length(), otherPoints.length());
    for (int i = 0; i < points.length(); ++i)
      expectSamePoint(points[i], otherPoints[i], "stroke point");
    EXPECT_EQ(stroke->IsClosed(), other->IsClosed());
  }
  if (const auto* text = QXNoteText::cast(&expected)) {
    const auto* other = QXNoteText::cast(&actual);
    EXPECT_EQ(text->GetText(), other->GetText());
    expectSamePoint(text->GetTextPosition(), other->GetTextPosition(), "text position");
    EXPECT_DOUBLE_EQ(text->GetRotation(), other->GetRotation());
  }
  if (const auto* leader = QXNoteLeader::cast(&expected)) {
    expectSamePoint(leader->GetLeaderPoint(), QXNoteLeader::cast(&actual)->GetLeaderPoint(),
                    "leader point");
  }
  if (const auto* picture = QXNotePictrue::cast(&expected)) {
    const auto* other = QXNotePictrue::cast(&actual);
    expectSamePoint(picture->GetPosition(), other->GetPosition(), "position");
    expectSameStrings(picture->GetAllFile(), other->GetAllFile(), "files");
    expectSameStrings(picture->GetAllComments(), other->GetAllComments(), "comments");
  }
  if (const auto* voice = QXNoteVoice::cast(&expected)) {
    EXPECT_EQ(voice->GetSeconds(), QXNoteVoice::cast(&actual)->GetSeconds());
  }
  if (const auto* video = QXNoteVideo::cast(&expected)) {
    const auto* other = QXNoteVideo::cast(&actual);
    expectSamePoint(video->GetPosition(), other->GetPosition(), "position");
    expectSameStrings(video->GetAllFile(), other->GetAllFile(), "files");
    expectSameStrings(video->GetAllFileKey(), other->GetAllFileKey(), "file keys");
    expectSameStrings(video->GetAllComments(), other->GetAllComments(), "comments");
    expectSameStrings(video->GetAllCoverFile(), other->GetAllCoverFile(), "cover files");
    // Uses the list's own == on the whole list, so a failure says that the values differ but not
    // which one.
    EXPECT_TRUE(video->GetAllFileSecond() == other->GetAllFileSecond());
  }
}

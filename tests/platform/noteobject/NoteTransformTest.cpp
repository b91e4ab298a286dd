// Moving, turning, scaling and mirroring notes, and copying them with the host's clone.
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvUtf8.h>

#include <gtest/gtest.h>

#include "NoteSamples.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

namespace {

// Transforms fresh sample notes in place and checks them against a clone taken beforehand.
// transformCases supplies accepted matrices with the expected effect on angles and sizes, while
// pointsOf and rotationOf read a note's geometry without the tests having to know its class. For
// refused matrices expectSameNote compares the note with its clone to show that nothing changed.
// The clone must therefore be made before transformBy is called.
constexpr double kPi = std::numbers::pi;

// Holds the expected effect on angles and sizes apart from the matrix, so these are not computed
// from the matrix under test. Points need no such entry: the test gets them from matrix.apply.
struct TransformCase {
  const char* name;
  BvGeMatrix3d matrix;
  // The angle a rotation angle becomes.
  std::function<double(double)> angle;
  // Applies to the text size and the arrow size. The line weight is expected to stay the same
  // under every case.
  double sizeFactor;
};

// A direction (cos a, sin a) explains the angle functions. Mirroring about the y axis negates x,
// which gives pi - a; mirroring about y = x swaps x and y, which gives pi/2 - a; turning over
// about the x axis negates y, which gives -a. Moves and uniform scaling leave directions alone.
std::vector<TransformCase> transformCases() {
  return {
      {"move", BvGeMatrix3d::translation({10, -5, 1}), [](double a) { return a; }, 1.0},
      {"rotate a quarter turn about (1,1)", BvGeMatrix3d::rotation(kPi / 2, {0, 0, 1}, {1, 1, 0}),
       [](double a) { return a + kPi / 2; }, 1.0},
      {"scale by 2.5 about (2,0)", BvGeMatrix3d::scaling(2.5, {2, 0, 0}),
       [](double a) { return a; }, 2.5},
      {"mirror about the y axis", BvGeMatrix3d::mirroring({0, 0, 0}, {0, 1, 0}),
       [](double a) { return kPi - a; }, 1.0},
      {"mirror about the line y = x", BvGeMatrix3d::mirroring({0, 0, 0}, {1, 1, 0}),
       [](double a) { return kPi / 2 - a; }, 1.0},
      {"turn over about the x axis", BvGeMatrix3d::rotation(kPi, {1, 0, 0}),
       [](double a) { return -a; }, 1.0},
      {"rotate then scale by 0.5",
       BvGeMatrix3d::scaling(0.5) * BvGeMatrix3d::rotation(kPi / 6, {0, 0, 1}),
       [](double a) { return a + kPi / 6; }, 0.5},
  };
}

// Compares cosine and sine instead of the angles, so values a full turn apart count as equal, such
// as -0.75 and 2 pi - 0.75. Both are needed, since the cosine alone cannot tell a from -a.
void expectSameAngle(double expected, double actual) {
  EXPECT_NEAR(std::cos(expected), std::cos(actual), 1e-9);
  EXPECT_NEAR(std::sin(expected), std::sin(actual), 1e-9);
}

void expectPoint(const BvGePoint3d& expected, const BvGePoint3d& actual) {
  EXPECT_TRUE(expected.isEqualTo(actual, BvGeTol(1e-9, 1e-9)))
      << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << "), got ("
      << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Every point of the note, in a fixed order.
std::vector<BvGePoint3d> pointsOf(const QXNoteBase& note) {
  std::vector<BvGePoint3d> points;
  if (const auto* line = QXNoteLine::cast(&note))
    points = {line->GetStartPoint(), line->GetEndPoint()};
  if (const auto* rect = QXNoteRect::cast(&note)) {
    BvGePoint3d first, second;
    rect->GetPoint(&first, &second);
    points = {first, second};
  }
  if (const auto* stroke = QXNoteHandDrawLine::cast(&note)) {
    const BvArray<BvGePoint3d> stroked = stroke->GetPointList();
    points.assign(stroked.begin(), stroked.end());
  }
  if (const auto* text = QXNoteText::cast(&note))
    points = {text->GetTextPosition()};
  // Appends instead of assigning, so a text position already put in the list by the block above
  // stays in front of the leader point.
  if (const auto* leader = QXNoteLeader::cast(&note))
    points.push_back(leader->GetLeaderPoint());
  if (const auto* picture = QXNotePictrue::cast(&note))
    points = {picture->GetPosition()};
  if (const auto* video = QXNoteVideo::cast(&note))
    points = {video->GetPosition()};
  return points;
}

// The rotation of a rectangle or text note.
std::optional<double> rotationOf(const QXNoteBase& note) {
  if (const auto* rect = QXNoteRect::cast(&note))
    return rect->GetRotation();
  if (const auto* text = QXNoteText::cast(&note))
    return text->GetRotation();
  // Notes without a rotation give no value, and the test then skips its angle check.
  return std::nullopt;
}

// Runs seven matrices on twelve notes. The samples are built anew for each matrix, because
// transformBy changes them in place and a second matrix would otherwise act on the result of the
// first.
TEST(NoteTransformTest, EveryNoteTakesItsPointsAnglesAndSizesAlong) {
  for (const TransformCase& c : transformCases()) {
    SCOPED_TRACE(c.name);
    for (const std::unique_ptr<QXNoteBase>& note : makeSampleNotes()) {
      SCOPED_TRACE(bvToUtf8(note->isA()->name()));
      const std::unique_ptr<QXNoteBase> before(QXNoteBase::cast(note->clone()));
      ASSERT_EQ(note->transformBy(c.matrix), Bvad::eOk);

      const std::vector<BvGePoint3d> oldPoints = pointsOf(*before);
      const std::vector<BvGePoint3d> newPoints = pointsOf(*note);
      ASSERT_EQ(oldPoints.size(), newPoints.size());
      for (std::size_t i = 0; i < oldPoints.size(); ++i)
        expectPoint(c.matrix.apply(oldPoints[i]), newPoints[i]);
      if (const std::optional<double> rotation = rotationOf(*before)) {
        // The second rotation is read without a check because transforming does not change a
        // note's class: if the clone has a rotation, the note has one too.
        expectSameAngle(c.angle(*rotation), *rotationOf(*note));
      }
      EXPECT_NEAR(note->GetTextSize(), before->GetTextSize() * c.sizeFactor, 1e-12);
      // With the scale of 2.5 the line sample's text size goes from 2.25 to 5.625, while its line
      // weight stays 1.5.
      EXPECT_DOUBLE_EQ(note->GetLineWeight(), before->GetLineWeight());
      if (const auto* arrow = QXNoteArrow::cast(note.get())) {
        EXPECT_NEAR(arrow->GetArrowSize(),
                    QXNoteArrow::cast(before.get())->GetArrowSize() * c.sizeFactor, 1e-12);
      }
    }
  }
}

TEST(NoteTransformTest, ACollapsingOrBrokenMatrixIsRefusedAndChangesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Zero scaling collapses everything to a point. The turns of pi/2 and pi/3 about the x axis tip
  // the xy plane out of itself, unlike the half turn in transformCases, which maps it onto itself
  // and is accepted. The last matrix carries a NaN.
  const BvGeMatrix3d refused[] = {
      BvGeMatrix3d::scaling(0.0),
      BvGeMatrix3d::rotation(kPi / 2, {1, 0, 0}),
      BvGeMatrix3d::rotation(kPi / 3, {1, 0, 0}),
      BvGeMatrix3d::translation({nan, 0, 0}),
  };
  for (const BvGeMatrix3d& matrix : refused) {
    for (const std::unique_ptr<QXNoteBase>& note : makeSampleNotes()) {
      SCOPED_TRACE(bvToUtf8(note->isA()->name()));
      const std::unique_ptr<QXNoteBase> before(QXNoteBase::cast(note->clone()));
      EXPECT_EQ(note->transformBy(matrix), Bvad::eInvalidInput);
      expectSameNote(*before, *note);
    }
  }
}

// Each class checks its own points before any part of the note changes.
TEST(NoteTransformTest, AMoveWhoseResultWouldNotBeFiniteIsRefusedAndChangesNothing) {
  const BvGeMatrix3d far = BvGeMatrix3d::translation({1.7e308, 0, 0});
  for (const std::unique_ptr<QXNoteBase>& note : makeSampleNotes()) {
    // Without points there is nothing whose coordinates could overflow.
    if (pointsOf(*note).empty())
      continue;
    SCOPED_TRACE(bvToUtf8(note->isA()->name()));
    // The largest double is about 1.8e308. The first move takes x = 1 to about 1.7e308, still
    // finite; the second would reach 3.4e308 and overflow to infinity. The clone is taken between
    // the two, as the state the refused move must preserve.
    ASSERT_EQ(note->transformBy(far), Bvad::eOk);
    const std::unique_ptr<QXNoteBase> before(QXNoteBase::cast(note->clone()));
    EXPECT_EQ(note->transformBy(far), Bvad::eInvalidInput);
    expectSameNote(*before, *note);
  }
}

TEST(NoteCloneTest, ACloneHasEveryPropertyAndIsNotResident) {
  for (const std::unique_ptr<QXNoteBase>& note : makeSampleNotes()) {
    const std::unique_ptr<BvRxObject> copy(note->clone());
    // Only a view into copy, which keeps ownership. The cast gives null if the clone is not a
    // note, hence the fatal check before it is used.
    const QXNoteBase* copiedNote = QXNoteBase::cast(copy.get());
    ASSERT_NE(copiedNote, nullptr) << bvToUtf8(note->isA()->name());
    EXPECT_FALSE(copiedNote->isDatabaseResident());
    expectSameNote(*note, *copiedNote);
  }
}

}  // namespace

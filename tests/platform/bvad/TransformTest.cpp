// Transformations and how entities follow them.
#include <bvad/BvDbArc.h>
#include <bvad/BvDbBlockReference.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbEllipse.h>
#include <bvad/BvDbExtents.h>
#include <bvad/BvDbHatch.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbMText.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvDbText.h>
#include <bvad/BvGeMatrix3d.h>

#include "BvadTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

namespace {

// Checks how matrices map points, and how entities carry a matrix over to their positions, sizes,
// angles and patterns. Most entities live on the stack without a database; one test uses a stored
// line to check the open mode. Several tests share a quarter turn followed by doubling, which
// sends (x, y) to (-2y, 2x). The last test works near the largest double to show that a refused
// transformation leaves an entity unchanged.
constexpr double kQuarterTurn = std::numbers::pi / 2;
const BvGeVector3d kZAxis{0, 0, 1};

// One matrix with a point and its expected image; the name identifies the case in a failure
// message.
struct MappingCase {
  const char* name;
  BvGeMatrix3d matrix;
  BvGePoint3d from;
  BvGePoint3d to;
};

TEST(TransformTest, MatricesMapPoints) {
  // The expected points can be worked out by hand: (2, 1) lies one to the right of the centre (1,
  // 1), so a quarter turn puts it one above, at (1, 2). In the composition (1, 0) first turns to
  // (0, 1) and then moves to (10, 1); the other order would give (0, 11).
  const MappingCase cases[] = {
      {"translation", BvGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}},
      {"rotation about a point",
       BvGeMatrix3d::rotation(kQuarterTurn, kZAxis, {1, 1, 0}),
       {2, 1, 0},
       {1, 2, 0}},
      {"scaling about a point", BvGeMatrix3d::scaling(2, {1, 1, 0}), {2, 2, 0}, {3, 3, 0}},
      {"mirror about a line", BvGeMatrix3d::mirroring({0, 1, 0}, {1, 2, 0}), {1, 1, 0}, {0, 2, 0}},
      {"composition applies the right factor first",
       BvGeMatrix3d::translation({10, 0, 0}) * BvGeMatrix3d::rotation(kQuarterTurn, kZAxis),
       {1, 0, 0},
       {10, 1, 0}},
  };
  for (const MappingCase& c : cases) {
    // transformBy changes the point in place, so it works on a copy of the constant case.
    BvGePoint3d point = c.from;
    point.transformBy(c.matrix);
    EXPECT_TRUE(point.isEqualTo(c.to))
        << c.name << ": " << point.x << ", " << point.y << ", " << point.z;
  }
  // A mirror reverses the orientation, which shows as a negative determinant.
  EXPECT_LT(BvGeMatrix3d::mirroring({0, 0, 0}, {1, 0, 0}).det(), 0.0);
  EXPECT_DOUBLE_EQ(BvGeMatrix3d::scaling(3).scale(), 3.0);
  EXPECT_TRUE(
      (BvGeMatrix3d::translation({1, 0, 0}) * BvGeMatrix3d::translation({-1, 0, 0})).isIdentity());
}

TEST(TransformTest, EntitiesFollowTheirGeometry) {
  const BvGeMatrix3d turnAndDouble =
      BvGeMatrix3d::scaling(2) * BvGeMatrix3d::rotation(kQuarterTurn, kZAxis);

  BvDbLine line({1, 0, 0}, {2, 0, 0});
  ASSERT_EQ(line.transformBy(turnAndDouble), Bvad::eOk);
  EXPECT_TRUE(line.startPoint().isEqualTo({0, 2, 0}));
  // The end (2, 0) turns to (0, 2) and doubles to (0, 4).
  EXPECT_TRUE(line.endPoint().isEqualTo({0, 4, 0}));

  BvDbCircle circle({1, 0, 0}, 1.5);
  ASSERT_EQ(circle.transformBy(turnAndDouble), Bvad::eOk);
  EXPECT_TRUE(circle.center().isEqualTo({0, 2, 0}));
  EXPECT_DOUBLE_EQ(circle.radius(), 3.0);

  BvDbPolyline polyline;
  BvArray<BvGePoint3d> points;
  points.append({1, 0, 0});
  points.append({0, 1, 0});
  polyline.setPoints(points);
  ASSERT_EQ(polyline.transformBy(turnAndDouble), Bvad::eOk);
  EXPECT_TRUE(polyline.points()[1].isEqualTo({-2, 0, 0}));

  BvDbText text({1, 0, 0}, L"A", 2.0);
  ASSERT_EQ(text.transformBy(turnAndDouble), Bvad::eOk);
  EXPECT_TRUE(text.position().isEqualTo({0, 2, 0}));
  EXPECT_NEAR(text.rotation(), kQuarterTurn, 1e-12);
  EXPECT_DOUBLE_EQ(text.height(), 4.0);

  // A formatted text's runs and strokes lie in its own frame: they scale, the text turns.
  BvDbMText formatted;
  formatted.setLocation({1, 0, 0});
  BvDbMTextRun run;
  run.text = L"A";
  run.x = 1.0;
  run.y = -2.0;
  run.height = 2.0;
  // One run at (1, -2) and one stroke, both given in the text's own frame. Turning the run along
  // with the text would put it at (4, 2) instead of the (2, -4) expected below.
  ASSERT_EQ(formatted.setLayout({run}, {{0.0, -2.5, 1.0, -2.5, {}}}), Bvad::eOk);
  ASSERT_EQ(formatted.transformBy(turnAndDouble), Bvad::eOk);
  EXPECT_TRUE(formatted.location().isEqualTo({0, 2, 0}));
  EXPECT_NEAR(formatted.rotation(), kQuarterTurn, 1e-12);
  EXPECT_DOUBLE_EQ(formatted.runs()[0].x, 2.0);
  EXPECT_DOUBLE_EQ(formatted.runs()[0].y, -4.0);
  EXPECT_DOUBLE_EQ(formatted.runs()[0].height, 4.0);
  EXPECT_DOUBLE_EQ(formatted.strokes()[0].toX, 2.0);
  // Makes the same run invalid, to show that a refused layout does not replace the good one.
  run.height = 0.0;
  EXPECT_EQ(formatted.setLayout({run}, {}), Bvad::eInvalidInput);
  EXPECT_EQ(formatted.runs().size(), 1u) << "a refused layout leaves the text as it was";

  BvDbBlockReference reference({1, 0, 0}, BvDbObjectId());
  ASSERT_EQ(reference.transformBy(BvGeMatrix3d::mirroring({0, 0, 0}, {0, 1, 0})), Bvad::eOk);
  EXPECT_TRUE(reference.position().isEqualTo({-1, 0, 0}));
  // Plus and minus half a turn are the same direction, so only the size of the angle is checked.
  // With the y factor of -1 a point (x, y) becomes (x, -y) and then (-x, y), which is the mirror
  // image in the y axis.
  EXPECT_NEAR(std::fabs(reference.rotation()), std::numbers::pi, 1e-12);
  EXPECT_DOUBLE_EQ(reference.scaleFactors().y, -1.0) << "a mirrored insertion";
}

// A pattern turns, moves and scales with its hatch: lines, their spacing and their dashes.
TEST(TransformTest, AHatchPatternFollowsItsHatch) {
  // The line's angle is not set, so the quarter turn expected below comes from the transformation
  // alone.
  BvDbHatch hatch;
  BvDbHatch::PatternLine line;
  line.base = {1, 0, 0};
  line.offset = {0, 2, 0};
  line.dashes.append(3.0);
  line.dashes.append(-1.0);
  ASSERT_EQ(hatch.setPatternLines({line}), Bvad::eOk);
  const BvGeMatrix3d turnAndDouble =
      BvGeMatrix3d::scaling(2.0) * BvGeMatrix3d::rotation(kQuarterTurn, kZAxis);
  ASSERT_EQ(hatch.transformBy(turnAndDouble), Bvad::eOk);
  const BvDbHatch::PatternLine& moved = hatch.patternLines().at(0);
  EXPECT_NEAR(moved.angle, kQuarterTurn, 1e-12);
  EXPECT_TRUE(moved.base.isEqualTo({0, 2, 0}));
  // The offset (0, 2) turns to (-2, 0) and doubles to (-4, 0).
  EXPECT_TRUE(moved.offset.isEqualTo({-4, 0, 0}));
  ASSERT_EQ(moved.dashes.length(), 2);
  EXPECT_DOUBLE_EQ(moved.dashes[0], 6.0);
  // Scaling changes the length of a dash entry but must keep its sign.
  EXPECT_DOUBLE_EQ(moved.dashes[1], -2.0);
}

// Curves that run one way round (arcs, elliptical arcs, bulges) run the other way in a mirror:
// what is drawn is the mirror image of what was drawn, not the part of the curve left over.
TEST(TransformTest, MirroredCurvesAreDrawnAsTheirMirrorImage) {
  struct Case {
    const char* name;
    // Builds the entity inside the loop, so that a failed check while making it is reported under
    // the name of its case.
    std::function<std::unique_ptr<BvDbEntity>()> make;
  };
  BvArray<BvGePoint3d> chord;
  chord.append({0, 0, 0});
  chord.append({2, 0, 0});
  BvArray<double> halfTurn;
  // A bulge is the tangent of a quarter of the arc's angle, so 1 makes a half circle over the
  // chord. The second vertex has 0.
  halfTurn.append(1.0);
  halfTurn.append(0.0);
  // The arc runs from (2, 1) to (1, 2) and fills x 1 to 2. Had the mirrored arc kept its
  // direction, the three quarters left over would be drawn and reach x 0, which the extents
  // reveal.
  const Case cases[] = {
      {"arc",
       [] { return std::make_unique<BvDbArc>(BvGePoint3d(1, 1, 0), 1.0, 0.0, kQuarterTurn); }},
      {"elliptical arc",
       [] {
         auto ellipse = std::make_unique<BvDbEllipse>();
         EXPECT_EQ(ellipse->set({1, 1, 0}, {2, 0, 0}, 0.5, 0.0, kQuarterTurn), Bvad::eOk);
         return ellipse;
       }},
      {"bulged polyline",
       [&] {
         auto polyline = std::make_unique<BvDbPolyline>();
         polyline->setPoints(chord);
         EXPECT_EQ(polyline->setBulges(halfTurn), Bvad::eOk);
         return polyline;
       }},
      {"hatch of a half disc",
       [&] {
         auto hatch = std::make_unique<BvDbHatch>();
         EXPECT_EQ(hatch->setLoops({{chord, halfTurn}}), Bvad::eOk);
         return hatch;
       }},
  };
  // The mirror line is the x axis, so x stays as it is and y changes sign.
  const BvGeMatrix3d mirror = BvGeMatrix3d::mirroring({0, 0, 0}, {1, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<BvDbEntity> entity = c.make();
    BvDbExtents before;
    ASSERT_EQ(entity->getGeomExtents(before), Bvad::eOk);
    ASSERT_EQ(entity->transformBy(mirror), Bvad::eOk);
    BvDbExtents after;
    ASSERT_EQ(entity->getGeomExtents(after), Bvad::eOk);
    EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
    EXPECT_NEAR(after.maxPoint().x, before.maxPoint().x, 1e-9);
    // The sign change swaps the ends of the range: y from 1 to 2 becomes -2 to -1, so the new
    // minimum comes from the old maximum.
    EXPECT_NEAR(after.minPoint().y, -before.maxPoint().y, 1e-9);
    EXPECT_NEAR(after.maxPoint().y, -before.minPoint().y, 1e-9);
  }
}

using ResidentTransformTest = DatabaseTest;

TEST_F(ResidentTransformTest, TransformNeedsWriteAccess) {
  BvDbDatabase database;
  const BvDbObjectId id = append(modelSpaceOf(database), new BvDbLine({0, 0, 0}, {1, 0, 0}));
  ProgrammingErrorRecorder errors;
  {
    // The block closes the line again before it is opened for write below.
    BvDbObjectPointer<BvDbEntity> forRead(id, BvDb::kForRead);
    static_cast<void>(forRead->transformBy(BvGeMatrix3d::translation({1, 0, 0})));
  }
  // Takes the message out of the recorder, so that the check at the end sees only what the open
  // for write caused.
  EXPECT_EQ(errors.take().size(), 1u);
  BvDbObjectPointer<BvDbEntity> forWrite(id, BvDb::kForWrite);
  // Scaling by zero puts both ends on the origin; the result is still finite and so is accepted.
  EXPECT_EQ(forWrite->transformBy(BvGeMatrix3d::scaling(0)), Bvad::eOk) << "a line may collapse";
  EXPECT_TRUE(errors.messages().empty());
}

// The drawing file holds finite numbers only: a transformation whose result would not be finite
// is refused and changes nothing, and setters that answer nothing keep their old value.
TEST(TransformTest, EntitiesStayFinite) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The largest double is about 1.8e308, so one such shift stays finite and a second one
  // overflows.
  const BvGeMatrix3d far = BvGeMatrix3d::translation({1e308, 0, 0});

  BvDbLine line({1, 2, 0}, {3, 4, 0});
  line.setStartPoint({kNan, 0, 0});
  line.setEndPoint({0, kInf, 0});
  EXPECT_EQ(line.endPoint(), BvGePoint3d(3, 4, 0));
  ASSERT_EQ(line.transformBy(far), Bvad::eOk);
  EXPECT_EQ(line.transformBy(far), Bvad::eInvalidInput);
  // Still the result of the first shift, so the refused second one moved neither end halfway.
  EXPECT_EQ(line.startPoint(), BvGePoint3d(1e308 + 1, 2, 0));

  BvDbCircle circle({0, 0, 0}, 1e300);
  EXPECT_EQ(circle.setRadius(kInf), Bvad::eInvalidInput);
  circle.setCenter({kNan, kNan, 0});
  // 1e300 times 1e10 is beyond the range of a double; the centre alone would have stayed finite.
  EXPECT_EQ(circle.transformBy(BvGeMatrix3d::scaling(1e10)), Bvad::eInvalidInput);
  EXPECT_EQ(circle.radius(), 1e300);
  EXPECT_EQ(circle.center(), BvGePoint3d(0, 0, 0));

  BvDbPolyline polyline;
  BvArray<BvGePoint3d> points;
  points.append({0, 0, 0});
  points.append({1e308, 0, 0});
  polyline.setPoints(points);
  points.append({kNan, 0, 0});
  polyline.setPoints(points);
  // One bad point refuses the whole list, so the two earlier points remain.
  ASSERT_EQ(polyline.points().length(), 2);
  // The first point would reach a finite 1e308 and only the second overflows, so all results must
  // be checked before any point is changed.
  EXPECT_EQ(polyline.transformBy(far), Bvad::eInvalidInput);
  EXPECT_EQ(polyline.points()[0], BvGePoint3d(0, 0, 0));

  BvDbText text({0, 0, 0}, L"a");
  text.setRotation(kNan);
  text.setPosition({kInf, 0, 0});
  EXPECT_EQ(text.setHeight(kInf), Bvad::eInvalidInput);
  // The position stays at the origin, but the height of 2.5 would become 2.5e308 and overflow.
  EXPECT_EQ(text.transformBy(BvGeMatrix3d::scaling(1e308)), Bvad::eInvalidInput);
  EXPECT_EQ(text.rotation(), 0.0);
  EXPECT_EQ(text.position(), BvGePoint3d(0, 0, 0));
  EXPECT_EQ(text.height(), 2.5);

  BvDbBlockReference reference({1e308, 0, 0}, BvDbObjectId());
  reference.setRotation(kInf);
  // One factor that is not a number refuses all three.
  reference.setScaleFactors({kNan, 1, 1});
  EXPECT_EQ(reference.transformBy(far), Bvad::eInvalidInput);
  EXPECT_EQ(reference.position(), BvGePoint3d(1e308, 0, 0));
  EXPECT_EQ(reference.rotation(), 0.0);
  EXPECT_EQ(reference.scaleFactors().x, 1.0);
}

}  // namespace

// Hatches: solid, or filled with the lines of a pattern.
#include <bvad/BvDbHatch.h>

#include "BvGeTransformAngle.h"
#include "BvGeTransformPoints.h"

#include <algorithm>

// Keeps a hatch as boundary loops and pattern lines; with no pattern lines it is solid. Setters
// check a whole list before storing it, and transformBy and dwgInFields build new lists on the
// side and assign both at the end, so a failure halfway leaves the hatch as it was. In a file,
// loops are split into parallel lists of points and bulges, and each pattern line becomes a flat
// list of numbers.
BVRX_DEFINE_MEMBERS(BvDbHatch, BvDbEntity)

namespace {

// Two points are enough because bulged segments between them can enclose an area. Bulges are
// either left out altogether or given one per point.
bool isValidLoop(const BvDbHatch::Loop& loop) {
  return loop.points.length() >= 2 && bvIsFinite(loop.points) &&
         (loop.bulges.isEmpty() || loop.bulges.length() == loop.points.length()) &&
         std::all_of(loop.bulges.begin(), loop.bulges.end(),
                     [](double bulge) { return bvIsFinite(bulge); });
}

bool isValidPatternLine(const BvDbHatch::PatternLine& line) {
  return bvIsFinite(line.angle) && bvIsFinite(line.base) && bvIsFinite(line.offset) &&
         std::all_of(line.dashes.begin(), line.dashes.end(),
                     [](double dash) { return bvIsFinite(dash); });
}

// A pattern line is filed as one list of numbers: angle, base x and y, offset x and y, then its
// dashes.
constexpr int kPatternLineHead = 5;

// Angle 0, base (1, 2), offset (0, 3) and dashes 0.5 and -0.25 become 0, 1, 2, 0, 3, 0.5, -0.25.
// The z of base and offset is not filed and reads back as 0.
BvArray<double> patternLineNumbers(const BvDbHatch::PatternLine& line) {
  BvArray<double> numbers;
  for (const double number : {line.angle, line.base.x, line.base.y, line.offset.x, line.offset.y})
    numbers.append(number);
  for (const double dash : line.dashes)
    numbers.append(dash);
  return numbers;
}

// The inverse of patternLineNumbers. It indexes the first five numbers unchecked, so the caller
// must test the length first, as dwgInFields does.
BvDbHatch::PatternLine patternLineOf(const BvArray<double>& numbers) {
  BvDbHatch::PatternLine line;
  line.angle = numbers[0];
  line.base = {numbers[1], numbers[2], 0.0};
  line.offset = {numbers[3], numbers[4], 0.0};
  for (int i = kPatternLineHead; i < numbers.length(); ++i)
    line.dashes.append(numbers[i]);
  return line;
}

}  // namespace

const std::vector<BvDbHatch::Loop>& BvDbHatch::loops() const {
  assertReadEnabled();
  return loops_;
}

Bvad::ErrorStatus BvDbHatch::setLoops(const std::vector<Loop>& loops) {
  if (!std::all_of(loops.begin(), loops.end(), isValidLoop))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  loops_ = loops;
  return Bvad::eOk;
}

const std::vector<BvDbHatch::PatternLine>& BvDbHatch::patternLines() const {
  assertReadEnabled();
  return patternLines_;
}

Bvad::ErrorStatus BvDbHatch::setPatternLines(const std::vector<PatternLine>& lines) {
  if (!std::all_of(lines.begin(), lines.end(), isValidPatternLine))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  patternLines_ = lines;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbHatch::transformBy(const BvGeMatrix3d& transform) {
  assertWriteEnabled();
  std::vector<PatternLine> patternLines = patternLines_;
  for (PatternLine& line : patternLines) {
    // How much the transform stretches a unit vector along this line, which is the factor for its
    // dashes. It must be taken before the angle is replaced below. At a uniform scale of 2 it is
    // 2, so a dash of 0.5 becomes 1.
    const double along =
        transform.apply(BvGeVector3d(std::cos(line.angle), std::sin(line.angle), 0.0)).length();
    line.angle = bvTransformedAngle(line.angle, transform);
    line.base = transform.apply(line.base);
    line.offset = transform.apply(line.offset);
    for (double& dash : line.dashes)
      dash *= along;
    // Tested after the transform, since finite numbers can overflow when scaled.
    if (!isValidPatternLine(line))
      return Bvad::eInvalidInput;
  }
  std::vector<Loop> loops = loops_;
  for (Loop& loop : loops) {
    if (!bvTransformPoints(loop.points, transform))
      return Bvad::eInvalidInput;
    // A mirror turns each arc the other way.
    if (transform.det() < 0.0)
      for (double& bulge : loop.bulges)
        bulge = -bulge;
  }
  // Reached only when every line and loop has passed, so the two lists change together.
  loops_ = loops;
  patternLines_ = patternLines;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbHatch::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbEntity::dwgOutFields(filer);
  std::vector<BvArray<BvGePoint3d>> points;
  std::vector<BvArray<double>> bulges;
  for (const Loop& loop : loops_) {
    points.push_back(loop.points);
    // A loop without bulges still adds an empty list, because the reader matches bulges to loops
    // by index and wants equal counts.
    bulges.push_back(loop.bulges);
  }
  filer.writePointLists("loops", points);
  filer.writeDoubleLists("bulges", bulges);
  if (!patternLines_.empty()) {
    std::vector<BvArray<double>> pattern;
    for (const PatternLine& line : patternLines_)
      pattern.push_back(patternLineNumbers(line));
    filer.writeDoubleLists("pattern", pattern);
  }
  return filer.status();
}

Bvad::ErrorStatus BvDbHatch::dwgInFields(BvDbDwgFiler& filer) {
  BvDbEntity::dwgInFields(filer);
  std::vector<BvArray<BvGePoint3d>> points;
  std::vector<BvArray<double>> bulges;
  if (!filer.readPointLists("loops", points) || !filer.readDoubleLists("bulges", bulges))
    return filer.status();
  // Must come before the loop below, which indexes both lists by the same number.
  if (bulges.size() != points.size()) {
    filer.setError("member 'bulges' is not one array per loop");
    return filer.status();
  }
  std::vector<Loop> loops;
  for (std::size_t i = 0; i < points.size(); ++i)
    loops.push_back({points[i], bulges[i]});
  if (!std::all_of(loops.begin(), loops.end(), isValidLoop)) {
    filer.setError("member 'loops' has a loop of fewer than 2 points or bulges not one per point");
    return filer.status();
  }
  std::vector<BvArray<double>> pattern;
  // A missing member is not an error: the list stays empty, and the hatch becomes solid even if it
  // had pattern lines before.
  if (filer.has("pattern") && !filer.readDoubleLists("pattern", pattern))
    return filer.status();
  std::vector<PatternLine> patternLines;
  for (const BvArray<double>& numbers : pattern) {
    if (numbers.length() < kPatternLineHead) {
      filer.setError("member 'pattern' has a line of fewer than 5 numbers");
      return filer.status();
    }
    patternLines.push_back(patternLineOf(numbers));
  }
  loops_ = loops;
  patternLines_ = patternLines;
  return filer.status();
}

// Hatch pattern lines clipped to their loops, or a tone where they are finer than the device.
#include "BvGiHatchPattern.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines closer than this many pixels draw as a tone: finer, they would blur into one anyway.
constexpr double kFinestSpacingPixels = 3.0;
// Dashes whose pattern repeats within this many pixels draw as unbroken lines, as linetypes do.
constexpr double kShortestDashPatternPixels = 4.0;
// A pattern that takes more steps than this (segments made, boundary edges met by each line,
// dashes passed: a huge area at a close zoom, a boundary of very many edges) draws as a tone,
// so that drawing ends.
constexpr std::size_t kMostSteps = 20'000'000;

struct Direction {
  double x, y;
};

double dot(const BvGePoint3d& point, Direction direction) {
  return point.x * direction.x + point.y * direction.y;
}

// The share of a line's length that its dashes ink, a dot counting as one pixel.
double inkedShare(const BvArray<double>& dashes, double pixel) {
  double inked = 0.0;
  double length = 0.0;
  for (const double dash : dashes) {
    inked += dash > 0.0 ? dash : (dash == 0.0 ? pixel : 0.0);
    length += std::abs(dash);
  }
  return length > 0.0 ? std::min(1.0, inked / length) : 1.0;
}

// The steps a pattern may still take.
class StepBudget {
public:
  [[nodiscard]] bool spend(std::size_t steps) {
    if (steps > left_)
      return false;
    left_ -= steps;
    return true;
  }

private:
  std::size_t left_ = kMostSteps;
};

// One family of parallel lines of a pattern.
class FamilyClipper {
public:
  FamilyClipper(std::span<const std::vector<BvGePoint3d>> loops, const BvDbHatch::PatternLine& line,
                double pixel, BvGiPatternStrokes& strokes, StepBudget& budget)
      : loops_(loops), line_(line), pixel_(pixel), strokes_(strokes),
        budget_(budget), along_{std::cos(line.angle), std::sin(line.angle)}, across_{-along_.y,
                                                                                     along_.x} {
    for (const double dash : line.dashes)
      period_ += std::abs(dash);
    if (period_ < kShortestDashPatternPixels * pixel)
      period_ = 0.0;
  }

  // The spacing of the lines across them; 0 for lines that do not advance.
  double spacing() const { return std::abs(step()); }

  // Every line of the family across the loops; false when it would take too many steps.
  [[nodiscard]] bool clip() {
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (const std::vector<BvGePoint3d>& loop : loops_)
      for (const BvGePoint3d& point : loop) {
        lowest = std::min(lowest, dot(point, across_));
        highest = std::max(highest, dot(point, across_));
      }
    const double baseAcross = dot(line_.base, across_);
    double first = (lowest - baseAcross) / step();
    double last = (highest - baseAcross) / step();
    if (first > last)
      std::swap(first, last);
    if (last - first > static_cast<double>(kMostSteps))
      return false;
    for (double k = std::ceil(first); k <= last; k += 1.0)
      if (!clipLine(k))
        return false;
    return true;
  }

private:
  double step() const { return line_.offset.x * across_.x + line_.offset.y * across_.y; }

  // The line through base + k * offset, between each two of its crossings with the loops.
  bool clipLine(double k) {
    const BvGePoint3d origin(line_.base.x + k * line_.offset.x, line_.base.y + k * line_.offset.y,
                             line_.base.z);
    const double originAcross = dot(origin, across_);
    const double originAlong = dot(origin, along_);
    crossings_.clear();
    for (const std::vector<BvGePoint3d>& loop : loops_) {
      if (!budget_.spend(loop.size() + 1))
        return false;
      for (std::size_t i = 0; i < loop.size(); ++i) {
        const BvGePoint3d& a = loop[i];
        const BvGePoint3d& b = loop[(i + 1) % loop.size()];
        const double da = dot(a, across_) - originAcross;
        const double db = dot(b, across_) - originAcross;
        // Half-open, so a line through a vertex crosses once.
        if ((da > 0.0) == (db > 0.0))
          continue;
        const double share = da / (da - db);
        crossings_.push_back(dot(a, along_) + share * (dot(b, along_) - dot(a, along_)) -
                             originAlong);
      }
    }
    std::sort(crossings_.begin(), crossings_.end());
    for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2)
      if (!dashes(origin, crossings_[i], crossings_[i + 1]))
        return false;
    return true;
  }

  BvGePoint3d at(const BvGePoint3d& origin, double t) const {
    return {origin.x + t * along_.x, origin.y + t * along_.y, origin.z};
  }

  bool add(const BvGePoint3d& origin, double from, double to) {
    if (!budget_.spend(1))
      return false;
    strokes_.segments.emplace_back(at(origin, from), at(origin, to));
    return true;
  }

  // The dashes of the line from origin between from and to along it.
  bool dashes(const BvGePoint3d& origin, double from, double to) {
    if (period_ == 0.0)
      return add(origin, from, to);
    for (double start = std::floor(from / period_) * period_; start < to; start += period_) {
      if (!budget_.spend(static_cast<std::size_t>(line_.dashes.length())))
        return false;
      double position = start;
      for (const double dash : line_.dashes) {
        const double end = position + std::abs(dash);
        if (dash > 0.0 && end > from && position < to) {
          if (!add(origin, std::max(position, from), std::min(end, to)))
            return false;
        } else if (dash == 0.0 && position >= from && position <= to) {
          if (!add(origin, position, position + pixel_))
            return false;
        }
        position = end;
      }
    }
    return true;
  }

  std::span<const std::vector<BvGePoint3d>> loops_;
  const BvDbHatch::PatternLine& line_;
  double pixel_;
  BvGiPatternStrokes& strokes_;
  StepBudget& budget_;
  Direction along_;
  Direction across_;
  double period_ = 0.0;
  std::vector<double> crossings_;
};

}  // namespace

BvGiPatternStrokes bvgiPatternStrokes(std::span<const std::vector<BvGePoint3d>> loops,
                                      std::span<const BvDbHatch::PatternLine> patternLines,
                                      double pixel) {
  BvGiPatternStrokes strokes;
  StepBudget budget;
  // The share of the area left uninked by every family, each a line of one pixel per spacing.
  double untouched = 1.0;
  bool tooFine = false;
  for (const BvDbHatch::PatternLine& line : patternLines) {
    const double spacing = FamilyClipper(loops, line, pixel, strokes, budget).spacing();
    if (!(spacing > 0.0))
      continue;
    untouched *= 1.0 - std::min(1.0, inkedShare(line.dashes, pixel) * pixel / spacing);
    tooFine = tooFine || spacing < kFinestSpacingPixels * pixel;
  }
  bool complete = !tooFine;
  for (std::size_t i = 0; complete && i < patternLines.size(); ++i) {
    FamilyClipper family(loops, patternLines[i], pixel, strokes, budget);
    complete = !(family.spacing() > 0.0) || family.clip();
  }
  if (!complete) {
    strokes.segments.clear();
    strokes.tone = std::max(1.0 - untouched, 1.0 / 256.0);
  }
  return strokes;
}

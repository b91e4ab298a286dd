// Dash patterns: merging runs, starting on a dash, an even count of entries.
#include "BvGiDashPattern.h"

#include <cmath>

namespace {

// Shorter patterns draw as solid lines.
constexpr double kMinimumPatternPixels = 4.0;
// A dot is drawn as a dash of this length.
constexpr double kDotPixels = 1.0;

struct Run {
  bool dash;
  double pixels;
};

}  // namespace

BvGiPenDashes bvgiPenDashes(const std::vector<double>& dashes, double pixelsPerUnit,
                            double penWidth) {
  if (dashes.empty() || !(pixelsPerUnit > 0.0) || !(penWidth > 0.0))
    return {};
  std::vector<Run> runs;
  double total = 0.0;
  for (const double length : dashes) {
    if (!std::isfinite(length))
      return {};
    const bool dash = length >= 0.0;
    const double pixels = length == 0.0 ? kDotPixels : std::abs(length) * pixelsPerUnit;
    total += pixels;
    if (!runs.empty() && runs.back().dash == dash)
      runs.back().pixels += pixels;
    else
      runs.push_back({dash, pixels});
  }
  if (total < kMinimumPatternPixels || runs.size() < 2)
    return {};

  // Where the line starts on the rearranged pattern, in pixels from the pattern's start.
  double start = 0.0;
  // The pattern repeats: a last run of the first run's kind joins it at its front.
  if (runs.front().dash == runs.back().dash) {
    runs.front().pixels += runs.back().pixels;
    start += runs.back().pixels;
    runs.pop_back();
  }
  // A pen's pattern starts with a dash: a first gap moves to the end.
  if (!runs.front().dash) {
    start -= runs.front().pixels;
    runs.push_back(runs.front());
    runs.erase(runs.begin());
  }
  if (runs.size() < 2)
    return {};
  BvGiPenDashes pen;
  for (const Run& run : runs)
    pen.pattern.append(run.pixels / penWidth);
  pen.offset = std::fmod(start + total, total) / penWidth;
  return pen;
}

// BvDbHatch: an area filled solid in the entity's colour, or with the lines of a pattern,
// bounded by loops with holes.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbEntity.h>

#include <vector>

// A point is inside when its ray to infinity crosses the loops an odd number of times, so a
// loop inside the outer one is a hole and a loop inside a hole an island again.
class BvDbHatch : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbHatch);

public:
  struct Loop {
    BvArray<BvGePoint3d> points;
    // One per point, the bulge of the edge that starts there; empty for straight edges.
    BvArray<double> bulges;
  };

  // One family of parallel lines of a pattern, in the hatch's coordinates, scale and angle
  // already applied: the first line runs through base at angle (radians), the others offset
  // from it by whole multiples of offset; along each line the dashes repeat from where it
  // passes base + k * offset (a dash > 0, a gap < 0, a dot 0; none for unbroken lines).
  struct PatternLine {
    double angle = 0.0;
    BvGePoint3d base;
    BvGeVector3d offset;
    BvArray<double> dashes;
  };

  const std::vector<Loop>& loops() const;
  // eInvalidInput, and no change, for a loop of fewer than 2 points, bulges not one per point
  // (or none), or a number that is not finite.
  Bvad::ErrorStatus setLoops(const std::vector<Loop>& loops);

  // None for a solid fill.
  const std::vector<PatternLine>& patternLines() const;
  // eInvalidInput, and no change, for a number that is not finite.
  Bvad::ErrorStatus setPatternLines(const std::vector<PatternLine>& lines);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  std::vector<Loop> loops_;
  std::vector<PatternLine> patternLines_;
};

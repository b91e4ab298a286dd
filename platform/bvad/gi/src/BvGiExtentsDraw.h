// BvGiExtentsDraw: a drawing context that only collects the box around what is drawn.
#pragma once

#include <bvad/BvDbExtents.h>
#include <bvad/BvGiWorldDraw.h>

class BvGiExtentsDraw : public BvGiWorldDraw {
public:
  const BvDbExtents& extents() const { return extents_; }

protected:
  void worldPolyline(std::span<const BvGePoint3d> points, bool closed) override;
  void worldPolygon(std::span<const BvGePoint3d> points) override;
  void worldText(const BvGiText& text) override;
  // Marks of a fixed device size count as their position.
  double worldDeviceUnit() const override { return 0.0; }

private:
  BvDbExtents extents_;
};

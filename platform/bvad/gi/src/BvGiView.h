// BvGiView: the map from world coordinates to the pixels of a picture (y pointing down).
#pragma once

#include <bvad/BvDbExtents.h>
#include <bvad/BvGePoint3d.h>

#include <QPointF>

class BvGiView {
public:
  // Fits frame into a picture of width x height pixels, centred, with margin pixels kept free
  // on every side. A frame without area is widened so that it still has a scale.
  static BvGiView fit(const BvDbExtents& frame, int width, int height, double margin);
  // center at the middle of a picture of width x height pixels.
  static BvGiView centered(const BvGePoint3d& center, double pixelsPerUnit, int width, int height);

  QPointF toDevice(const BvGePoint3d& point) const {
    return {(point.x - worldOrigin_.x) * pixelsPerUnit_ + deviceOrigin_.x(),
            deviceOrigin_.y() - (point.y - worldOrigin_.y) * pixelsPerUnit_};
  }
  double pixelsPerUnit() const { return pixelsPerUnit_; }
  const BvGePoint3d& worldCenter() const { return worldOrigin_; }

private:
  BvGePoint3d worldOrigin_;
  QPointF deviceOrigin_;
  double pixelsPerUnit_ = 1.0;
};

// BvEdView: the state of the current view that notes depend on.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

class BvEdView {
public:
  static BvEdView& current();

  bool is2D() const { return is2D_; }
  void set2D(bool is2D) { is2D_ = is2D; }

  // The user coordinate system: an origin and a rotation about z, in radians.
  const BvGePoint3d& ucsOrigin() const { return ucsOrigin_; }
  double ucsAngle() const { return ucsAngle_; }
  void setUcs(const BvGePoint3d& origin, double angle) {
    ucsOrigin_ = origin;
    ucsAngle_ = angle;
  }
  BvGePoint3d ucsToWcs(const BvGePoint3d& point) const;
  BvGePoint3d wcsToUcs(const BvGePoint3d& point) const;

  // Screen pixels per drawing unit.
  double pixelsPerUnit() const { return pixelsPerUnit_; }
  void setPixelsPerUnit(double value) { pixelsPerUnit_ = value; }

  // The world point at the middle of the screen, and the screen's size in pixels (the
  // window's canvas keeps it; without a window, the size of a rendered picture).
  const BvGePoint3d& viewCenter() const { return viewCenter_; }
  void setViewCenter(const BvGePoint3d& center) { viewCenter_ = center; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  // 1 in paper space, 2 or more inside a floating viewport of a layout.
  int cvport() const { return cvport_; }
  void setCvport(int value) { cvport_ = value; }

  // The last point given at a prompt or by a drag, in world coordinates (the origin until one
  // is given): typed relative points ("@dx,dy", "@d<angle") start from it.
  const BvGePoint3d& lastPoint() const { return lastPoint_; }
  void setLastPoint(const BvGePoint3d& worldPoint) { lastPoint_ = worldPoint; }

  // Upper-case global names of the commands in progress, separated by a blank.
  const BvString& commandNames() const { return commandNames_; }
  void setCommandNames(const BvString& names) { commandNames_ = names; }

private:
  bool is2D_ = true;
  BvGePoint3d ucsOrigin_;
  double ucsAngle_ = 0.0;
  double pixelsPerUnit_ = 1.0;
  BvGePoint3d viewCenter_;
  int screenWidth_ = 1600;
  int screenHeight_ = 1200;
  int cvport_ = 2;
  BvGePoint3d lastPoint_;
  BvString commandNames_;
};

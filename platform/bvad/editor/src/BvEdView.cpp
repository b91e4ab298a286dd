// The current view state, and conversions between user and world coordinates.
#include <bvad/BvEdView.h>

#include <cmath>

BvEdView& BvEdView::current() {
  static BvEdView view;
  return view;
}

BvGePoint3d BvEdView::ucsToWcs(const BvGePoint3d& point) const {
  const double c = std::cos(ucsAngle_);
  const double s = std::sin(ucsAngle_);
  return {ucsOrigin_.x + point.x * c - point.y * s, ucsOrigin_.y + point.x * s + point.y * c,
          ucsOrigin_.z + point.z};
}

BvGePoint3d BvEdView::wcsToUcs(const BvGePoint3d& point) const {
  const double c = std::cos(ucsAngle_);
  const double s = std::sin(ucsAngle_);
  const double dx = point.x - ucsOrigin_.x;
  const double dy = point.y - ucsOrigin_.y;
  return {dx * c + dy * s, -dx * s + dy * c, point.z - ucsOrigin_.z};
}

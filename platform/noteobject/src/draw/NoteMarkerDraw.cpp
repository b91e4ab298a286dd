// The marks of picture, voice and video notes: a picture, a loudspeaker, a film frame.
#include "NoteDraw.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace NoteDraw {

namespace {

// Marks are designed on a grid of this many units across, y up, centred on the position.
constexpr double kDesignWidth = 28.0;
constexpr double kMarkerLineWeight = 2.0;

// Places design coordinates on the drawing at the device's scale.
class MarkerFrame {
public:
  MarkerFrame(const BvGePoint3d& position, double deviceUnit)
      : position_(position), unit_(deviceUnit * kMarkerPixels / kDesignWidth) {}

  BvGePoint3d at(double x, double y) const {
    return {position_.x + x * unit_, position_.y + y * unit_, position_.z};
  }
  std::vector<BvGePoint3d> at(std::initializer_list<std::pair<double, double>> design) const {
    std::vector<BvGePoint3d> points;
    for (const auto& [x, y] : design)
      points.push_back(at(x, y));
    return points;
  }
  std::vector<BvGePoint3d> box(double left, double bottom, double right, double top) const {
    return at({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
  }
  double length(double design) const { return design * unit_; }

private:
  BvGePoint3d position_;
  double unit_;
};

std::vector<BvGePoint3d> disc(const MarkerFrame& frame, double x, double y, double radius) {
  constexpr int kSides = 16;
  std::vector<BvGePoint3d> points;
  for (int i = 0; i < kSides; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / kSides;
    points.push_back(frame.at(x + radius * std::cos(angle), y + radius * std::sin(angle)));
  }
  return points;
}

// A framed landscape: mountains under a sun.
void drawPicture(BvGiWorldDraw& draw, const MarkerFrame& frame) {
  draw.polyline(frame.box(-13, -10, 13, 10), true);
  draw.polygon(frame.at({{-10, -7}, {-3, 3}, {1, -1}, {5, 2}, {10, -7}}));
  draw.polygon(disc(frame, 6, 5.5, 2.5));
}

// A loudspeaker with two sound waves.
void drawVoice(BvGiWorldDraw& draw, const MarkerFrame& frame) {
  draw.polygon(frame.at({{-13, -4}, {-7, -4}, {0, -11}, {0, 11}, {-7, 4}, {-13, 4}}));
  const double wave = 50.0 * std::numbers::pi / 180.0;
  for (const double radius : {6.0, 11.0})
    draw.circularArc(frame.at(0, 0), frame.length(radius), -wave, 2.0 * wave);
}

// A film frame: perforated strips above and below a picture with a play mark.
void drawVideo(BvGiWorldDraw& draw, const MarkerFrame& frame) {
  draw.polyline(frame.box(-13, -10, 13, 10), true);
  const BvGePoint3d upper[] = {frame.at(-13, 5), frame.at(13, 5)};
  const BvGePoint3d lower[] = {frame.at(-13, -5), frame.at(13, -5)};
  draw.polyline(upper);
  draw.polyline(lower);
  for (double x = -10.5; x < 11.0; x += 6.0) {
    draw.polygon(frame.box(x, 6.5, x + 3, 8.5));
    draw.polygon(frame.box(x, -8.5, x + 3, -6.5));
  }
  draw.polygon(frame.at({{-3, -3.5}, {4, 0}, {-3, 3.5}}));
}

}  // namespace

void drawMarker(BvGiWorldDraw& draw, Marker marker, const BvGePoint3d& position,
                std::uint16_t colorIndex) {
  const std::uint16_t outerColor = draw.color();
  const double outerWeight = draw.lineWeight();
  draw.setColor(colorIndex);
  draw.setLineWeight(kMarkerLineWeight);
  const MarkerFrame frame(position, draw.deviceUnit());
  switch (marker) {
    case Marker::kPicture: drawPicture(draw, frame); break;
    case Marker::kVoice: drawVoice(draw, frame); break;
    case Marker::kVideo: drawVideo(draw, frame); break;
  }
  draw.setColor(outerColor);
  draw.setLineWeight(outerWeight);
}

}  // namespace NoteDraw

// LINE, PLINE, CIRCLE and TEXT: new entities in the current space of the working drawing.
#include "HostCommands.h"

#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvDbText.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>

#include <numbers>

namespace bvad_commands {

namespace {
constexpr double kDefaultTextHeight = 2.5;

BvGePoint3d toWorld(const BvGePoint3d& userPoint) {
  return BvEdView::current().ucsToWcs(userPoint);
}
}  // namespace

// Lines from point to point until Enter or Escape.
void lineCommand() {
  BvGePoint3d from;
  if (bvedGetPoint(nullptr, L"\nSpecify first point: ", from) != RTNORM)
    return;
  BvGePoint3d to;
  while (bvedGetPoint(&from, L"\nSpecify next point: ", to) == RTNORM) {
    (void)appendEntity(std::make_unique<BvDbLine>(toWorld(from), toWorld(to)));
    from = to;
  }
}

// One polyline through the points, made on Enter (Escape draws nothing); ending on the first
// point closes it.
void plineCommand() {
  BvGePoint3d first;
  if (bvedGetPoint(nullptr, L"\nSpecify start point: ", first) != RTNORM)
    return;
  BvArray<BvGePoint3d> points;
  points.append(toWorld(first));
  BvGePoint3d last = first;
  BvGePoint3d next;
  int status = RTNORM;
  while ((status = bvedGetPoint(&last, L"\nSpecify next point: ", next)) == RTNORM) {
    points.append(toWorld(next));
    last = next;
  }
  if (status != RTNONE || points.length() < 2)
    return;
  const bool closed = points.length() > 3 && last.isEqualTo(first);
  if (closed)
    points.removeAt(points.length() - 1);
  auto polyline = std::make_unique<BvDbPolyline>();
  polyline->setPoints(points);
  polyline->setClosed(closed);
  (void)appendEntity(std::move(polyline));
}

void circleCommand() {
  BvGePoint3d center;
  if (bvedGetPoint(nullptr, L"\nSpecify center point: ", center) != RTNORM)
    return;
  double radius = 0.0;
  if (bvedGetDist(&center, L"\nSpecify radius: ", radius) != RTNORM)
    return;
  if (radius <= 0.0) {
    bvutPrintf(L"\nThe radius must be greater than 0.");
    return;
  }
  (void)appendEntity(std::make_unique<BvDbCircle>(toWorld(center), radius));
}

void textCommand() {
  BvGePoint3d position;
  if (bvedGetPoint(nullptr, L"\nSpecify start point of text: ", position) != RTNORM)
    return;
  double height = kDefaultTextHeight;
  const int heightStatus = bvedGetDist(&position, L"\nSpecify height <2.5>: ", height);
  if (heightStatus == RTNONE)
    height = kDefaultTextHeight;
  else if (heightStatus != RTNORM)
    return;
  if (height <= 0.0) {
    bvutPrintf(L"\nThe height must be greater than 0.");
    return;
  }
  double degrees = 0.0;
  const int rotationStatus = bvedGetReal(L"\nSpecify rotation angle of text <0>: ", degrees);
  if (rotationStatus == RTNONE)
    degrees = 0.0;
  else if (rotationStatus != RTNORM)
    return;
  BvString text;
  if (bvedGetString(L"\nEnter text: ", text) != RTNORM || text.empty())
    return;
  auto entity = std::make_unique<BvDbText>(toWorld(position), text.c_str(), height);
  // Degrees to radians by one factor, so that no finite angle overflows on the way.
  entity->setRotation(degrees * (std::numbers::pi / 180.0) + BvEdView::current().ucsAngle());
  (void)appendEntity(std::move(entity));
}

}  // namespace bvad_commands

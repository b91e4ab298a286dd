// JigGraph: the base of the two-point note jigs (line, arrow, rectangle, ellipse).
#pragma once

#include <creation/JigBase.h>

#include <bvad/BvGePoint3d.h>

#include <optional>

class NotePanelScope;
class QXNoteLine;
class QXNoteRect;

class JigGraph : public JigBase {
public:
  // The cursor point, with a rubber band from the base point once there is one; no change for
  // a point closer than 1e-6 to the current point, or one that is not finite. The drag's first
  // point is always a change.
  DragStatus sampler() override;

  // Where the rubber band starts from now on.
  virtual void SetBasePoint(const BvGePoint3d& point);

  // True after a box of no size, which made no note: the command asks for the next one.
  [[nodiscard]] bool Retry() const { return retry_; }

protected:
  using JigBase::JigBase;

  // The last point the sampler took; update runs only once it took one.
  [[nodiscard]] const BvGePoint3d& currentPoint() const { return *currentPoint_; }

  // The run of a line or arrow note once it has its ID: the start point, the properties (the
  // panel ends), then the end point dragged on a rubber band from the start point.
  BvDbObjectId PlaceLine(QXNoteLine& note, NotePanelScope& panel);
  // The run of a rectangle or ellipse note once it has its ID and the panel shows: the first
  // corner into firstCorner, the rotation, the properties, then the other corner dragged. A box
  // whose other corner lies within 1e-6 of the first is not appended, and Retry answers true.
  BvDbObjectId PlaceCorners(QXNoteRect& note, BvGePoint3d& firstCorner, NotePanelScope& panel);

private:
  // Drag, and on a normal end append and hand the id to OnAppended; the null id otherwise.
  BvDbObjectId DragAndAppend();
  // Append the dragged note and hand its id to OnAppended.
  BvDbObjectId AppendDragged();

  std::optional<BvGePoint3d> currentPoint_;
  BvGePoint3d basePoint_;
  bool hasBasePoint_ = false;
  bool retry_ = false;
};

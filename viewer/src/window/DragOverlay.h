// What a drag shows over the picture of the drawing: the jig's entity at the last sample, and a
// rubber band from the base point to the cursor when the jig asked for one.
#pragma once

#include <bvad/BvGiScreen.h>

#include <QLineF>
#include <QPicture>
#include <QRect>

#include <optional>

class BvDbEntity;
class QPainter;

class DragOverlay {
public:
  // Records entity as drawn at view on background (the entity is not kept) and answers the part
  // of the screen to repaint: where the overlay was and where it is now.
  QRect show(const BvDbEntity& entity, const BvGiScreenView& view, BvGiBackground background,
             std::optional<QLineF> rubberBand);
  // Forgets the overlay; answers where it was.
  QRect clear();

  bool isEmpty() const { return bounds_.isNull(); }
  QRect bounds() const { return bounds_; }
  void paint(QPainter& painter) const;

private:
  QPicture picture_;
  std::optional<QLineF> rubberBand_;
  QRect bounds_;
};

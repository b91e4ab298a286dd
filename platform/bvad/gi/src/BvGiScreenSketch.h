// What one entity paints at the screen's detail, held until the entity has drawn all of it.
#pragma once

#include <bvad/BvGiText.h>

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <variant>
#include <vector>

// A line of device points with its pen.
struct BvGiSketchLine {
  QPolygonF points;
  bool closed = false;
  QPen pen;
};
// A filled area of device points.
struct BvGiSketchArea {
  QPainterPath path;
  QColor color;
};
// A text (world coordinates) in its ink.
struct BvGiSketchText {
  BvGiText text;
  QColor ink;
};
using BvGiSketchMark = std::variant<BvGiSketchLine, BvGiSketchArea, BvGiSketchText>;

// How an entity shows on the screen, from the box of its geometry and of its ink.
enum class BvGiSketchLook {
  kHidden,  // its ink lies outside the screen
  kDot,     // less than 2 pixels across both ways: one dot as large as its ink
  kBand,    // of wide solid lines only, less than 2 pixels across one way: its ink's box filled
  kWhole,   // every mark as it is
};

class BvGiScreenSketch {
public:
  // geometry: the box of the mark's points, without the width of its lines.
  void add(BvGiSketchMark mark, const QRectF& geometry, const QRectF& ink);
  [[nodiscard]] bool empty() const { return marks_.empty(); }
  [[nodiscard]] BvGiSketchLook look(const QRectF& screen) const;
  [[nodiscard]] const QRectF& ink() const { return ink_; }
  // The colour of the entity's last mark, which lies over the others.
  [[nodiscard]] QColor topColor() const;
  [[nodiscard]] const std::vector<BvGiSketchMark>& marks() const { return marks_; }
  // Empties the sketch, keeping its room for the next entity's marks.
  void clear();

private:
  std::vector<BvGiSketchMark> marks_;
  QRectF geometry_;
  QRectF ink_;
  bool onlyWideLines_ = true;
};

// Deciding how an entity shows at the screen's detail.
#include "BvGiScreenSketch.h"

#include <type_traits>
#include <utility>

namespace {

// An entity less than this many pixels across both ways draws as a dot.
constexpr double kSmallPixels = 2.0;

QRectF united(const QRectF& box, const QRectF& more) {
  if (box.isNull())
    return more;
  return box.united(more);
}

}  // namespace

void BvGiScreenSketch::add(BvGiSketchMark mark, const QRectF& geometry, const QRectF& ink) {
  const auto* line = std::get_if<BvGiSketchLine>(&mark);
  onlyWideLines_ = onlyWideLines_ && line != nullptr && line->pen.widthF() > 1.0 &&
                   line->pen.style() == Qt::SolidLine;
  marks_.push_back(std::move(mark));
  geometry_ = united(geometry_, geometry.normalized());
  ink_ = united(ink_, ink.normalized());
}

BvGiSketchLook BvGiScreenSketch::look(const QRectF& screen) const {
  if (!ink_.intersects(screen))
    return BvGiSketchLook::kHidden;
  const bool narrow = geometry_.width() < kSmallPixels;
  const bool low = geometry_.height() < kSmallPixels;
  if (narrow && low)
    return BvGiSketchLook::kDot;
  // Wide lines along a width of less than 2 pixels cover their box but for their corners.
  if ((narrow || low) && onlyWideLines_)
    return BvGiSketchLook::kBand;
  return BvGiSketchLook::kWhole;
}

QColor BvGiScreenSketch::topColor() const {
  if (marks_.empty())
    return {};
  return std::visit(
      [](const auto& mark) -> QColor {
        using Mark = std::decay_t<decltype(mark)>;
        if constexpr (std::is_same_v<Mark, BvGiSketchLine>)
          return mark.pen.color();
        else if constexpr (std::is_same_v<Mark, BvGiSketchArea>)
          return mark.color;
        else
          return mark.ink;
      },
      marks_.back());
}

void BvGiScreenSketch::clear() {
  marks_.clear();
  onlyWideLines_ = true;
  geometry_ = QRectF();
  ink_ = QRectF();
}

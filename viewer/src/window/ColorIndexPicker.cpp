// The colour index picker and its palette grid.
#include "ColorIndexPicker.h"

#include <bvad/BvGiColorPalette.h>

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

// Indexes 1 to 255 have colours of their own; 0 (by block) and 256 (by layer) do not.
constexpr int kFirstSwatch = 1;
constexpr int kLastSwatch = 255;
// The 255 swatches fill 17 complete rows of 15.
constexpr int kGridColumns = 15;
constexpr int kSwatchPixels = 14;

QColor colorOf(int colorIndex) {
  const BvGiRgb rgb = bvgiColorOfIndex(static_cast<std::uint16_t>(colorIndex));
  return {rgb.red, rgb.green, rgb.blue};
}

QIcon swatchIcon(int colorIndex, int pixels) {
  QPixmap pixmap(pixels, pixels);
  pixmap.fill(colorOf(colorIndex));
  QPainter painter(&pixmap);
  painter.setPen(Qt::darkGray);
  // A one-pixel outline covers one pixel more than the width given: for 14 pixels, a width of 13
  // covers columns 0 to 13. The full size would put the right and bottom edges outside the pixmap.
  painter.drawRect(0, 0, pixels - 1, pixels - 1);
  return QIcon(pixmap);
}

// openGrid names the buttons with this and swatch() finds them by it, so both must keep using it.
QString swatchName(int colorIndex) { return QStringLiteral("colorSwatch%1").arg(colorIndex); }

}  // namespace

ColorIndexPicker::ColorIndexPicker(QWidget* parent) : QToolButton(parent) {
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setColorIndex(colorIndex_);
  connect(this, &QToolButton::clicked, this, &ColorIndexPicker::openGrid);
}

void ColorIndexPicker::setColorIndex(int colorIndex) {
  colorIndex_ = colorIndex;
  setIcon(swatchIcon(colorIndex, kSwatchPixels));
  setText(QString::number(colorIndex));
}

// Null while the grid is closed, and also for an index without a swatch, such as 0 or 256.
QToolButton* ColorIndexPicker::swatch(int colorIndex) const {
  return grid_ != nullptr ? grid_->findChild<QToolButton*>(swatchName(colorIndex)) : nullptr;
}

// A popup of the palette under the button; it goes when an index is chosen or the user clicks
// elsewhere.
void ColorIndexPicker::openGrid() {
  if (grid_ != nullptr)
    return;
  grid_ = new QFrame(this, Qt::Popup);
  grid_->setObjectName(QStringLiteral("colorGrid"));
  grid_->setAttribute(Qt::WA_DeleteOnClose);
  grid_->setFrameShape(QFrame::StyledPanel);
  connect(grid_, &QObject::destroyed, this, [this](QObject* gone) {
    if (gone == grid_)
      grid_ = nullptr;
  });
  auto* layout = new QGridLayout(grid_);
  layout->setSpacing(1);
  layout->setContentsMargins(3, 3, 3, 3);
  for (int index = kFirstSwatch; index <= kLastSwatch; ++index) {
    auto* button = new QToolButton(grid_);
    button->setObjectName(swatchName(index));
    button->setIcon(swatchIcon(index, kSwatchPixels));
    button->setAutoRaise(true);
    button->setToolTip(QString::number(index));
    button->setCheckable(true);
    button->setChecked(index == colorIndex_);
    connect(button, &QToolButton::clicked, this, [this, index] { choose(index); });
    layout->addWidget(button, (index - kFirstSwatch) / kGridColumns,
                      (index - kFirstSwatch) % kGridColumns);
  }
  // Placed once shown, at the size the style gave it; before the first paint.
  grid_->show();
  grid_->move(gridPosition(grid_->frameGeometry().size()));
}

// Under the button, or above it when there is no room below, and kept inside the screen's
// available area either way.
QPoint ColorIndexPicker::gridPosition(const QSize& gridSize) const {
  const QRect area = screen()->availableGeometry();
  QPoint position = mapToGlobal(QPoint(0, height()));
  if (position.y() + gridSize.height() > area.bottom() + 1)
    position.setY(mapToGlobal(QPoint(0, 0)).y() - gridSize.height());
  position.setX(std::clamp(position.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - gridSize.width())));
  position.setY(std::clamp(position.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - gridSize.height())));
  return position;
}

void ColorIndexPicker::choose(int colorIndex) {
  // grid_ is cleared before the close, so slots of colorIndexChosen already see no open grid. The
  // clicked swatch lives inside that grid and survives its own signal because the deletion is
  // deferred.
  if (grid_ != nullptr)
    std::exchange(grid_, nullptr)->close();
  // The index is set before the signal, so a slot that reads colorIndex() gets the new one.
  // Choosing the index already shown emits as well.
  setColorIndex(colorIndex);
  emit colorIndexChosen(colorIndex);
}

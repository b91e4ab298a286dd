// The list view and image list wrappers over QListWidget and pixmaps.
#include <bvad/BvUiListCtrl.h>

#include "BvUiQt.h"

#include <QBitmap>
#include <QImage>
#include <QListWidget>
#include <QPixmap>

#include <vector>

namespace {

// The item's own text, kept apart from what it shows so hidden labels can still be read.
constexpr int kItemTextRole = Qt::UserRole + 1;

}  // namespace

// An image's number is its position in this vector. Pixmaps are only ever appended, so a number
// given out by Add stays good until Create makes a new table.
struct CBvUiImageList::Images {
  std::vector<QPixmap> pixmaps;
};

CBvUiImageList::CBvUiImageList() = default;
CBvUiImageList::~CBvUiImageList() = default;

// A size that is not positive is refused before anything changes, so the images held so far
// survive a failed call. A successful call drops them and starts empty. The initial count only
// reserves room, and a negative one counts as zero.
bool CBvUiImageList::Create(int width, int height, int initial, int) {
  if (width <= 0 || height <= 0)
    return false;
  images_ = std::make_unique<Images>();
  images_->pixmaps.reserve(static_cast<std::size_t>(std::max(initial, 0)));
  width_ = width;
  height_ = height;
  return true;
}

// Gives the new image's number, or -1 when Create has not succeeded yet or the image is not
// exactly the size given there.
int CBvUiImageList::Add(const QImage& image, std::uint32_t maskColor) {
  if (images_ == nullptr || image.width() != width_ || image.height() != height_)
    return -1;
  // RGB32 carries no alpha, so transparency comes from the mask alone: pixels of the mask colour
  // become see-through. The colour is read as 0xRRGGBB, so 0xFF0000 is red.
  QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
  pixmap.setMask(pixmap.createMaskFromColor(QColor(QRgb(maskColor)), Qt::MaskInColor));
  images_->pixmaps.push_back(std::move(pixmap));
  return static_cast<int>(images_->pixmaps.size()) - 1;
}

int CBvUiImageList::GetImageCount() const {
  return images_ == nullptr ? 0 : static_cast<int>(images_->pixmaps.size());
}

QPixmap CBvUiImageList::image(int index) const {
  // The count is 0 before Create, so this check also keeps the line below from reaching a null
  // table.
  if (index < 0 || index >= GetImageCount())
    return {};
  return images_->pixmaps[static_cast<std::size_t>(index)];
}

namespace {

// Null for a missing widget as well as for one of another kind, which is why callers test the
// result.
QListWidget* listOf(QWidget* widget) { return qobject_cast<QListWidget*>(widget); }

}  // namespace

// Only the pointer is kept, and InsertItem reads it later, so the image list must outlive its use
// here. Items already in the list keep their icons.
void CBvUiListCtrl::SetImageList(CBvUiImageList* images) {
  images_ = images;
  if (QListWidget* list = listOf(widget()); list != nullptr && images != nullptr)
    list->setIconSize(QSize(images->width(), images->height()));
}

void CBvUiListCtrl::SetHideLabels(bool hide) {
  hideLabels_ = hide;
  QListWidget* list = listOf(widget());
  if (list == nullptr)
    return;
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    // Showing labels again restores them from the item's own role, since the visible text was
    // emptied when they were hidden.
    item->setText(hide ? QString() : item->data(kItemTextRole).toString());
  }
}

int CBvUiListCtrl::InsertItem(int index, const BvString& text, int image) {
  QListWidget* list = listOf(widget());
  if (list == nullptr)
    return -1;
  // An index outside the list is pulled to its nearest end: with 3 items, 10 appends at row 3 and
  // -1 inserts at row 0. The caller gets the row really used.
  const int row = std::clamp(index, 0, list->count());
  auto* item = new QListWidgetItem();
  const QString qtext = bvui::toQString(text);
  item->setData(kItemTextRole, qtext);
  item->setToolTip(qtext);
  if (!hideLabels_)
    item->setText(qtext);
  if (images_ != nullptr)
    item->setIcon(QIcon(images_->image(image)));
  list->insertItem(row, item);
  return row;
}

int CBvUiListCtrl::GetItemCount() const {
  const QListWidget* list = listOf(widget());
  return list == nullptr ? 0 : list->count();
}

BvString CBvUiListCtrl::GetItemText(int index) const {
  const QListWidget* list = listOf(widget());
  if (list == nullptr || index < 0 || index >= list->count())
    return {};
  return bvui::toBvString(list->item(index)->data(kItemTextRole).toString());
}

void CBvUiListCtrl::DeleteAllItems() {
  if (QListWidget* list = listOf(widget()))
    list->clear();
}

// Moves the current row but leaves the selection as it was, unlike SelectItem, which makes the row
// the only selected one.
void CBvUiListCtrl::SetSelectionMark(int index) {
  QListWidget* list = listOf(widget());
  if (list != nullptr && index >= 0 && index < list->count())
    list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
}

void CBvUiListCtrl::SelectItem(int index) {
  QListWidget* list = listOf(widget());
  if (list != nullptr && index >= 0 && index < list->count())
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int CBvUiListCtrl::GetSelectedItem() const {
  const QListWidget* list = listOf(widget());
  if (list == nullptr)
    return -1;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

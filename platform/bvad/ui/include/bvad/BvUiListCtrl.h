// A list view control in icon mode and the image list that gives its items their pictures.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiWnd.h>

#include <cstdint>
#include <memory>

class QImage;
class QPixmap;

// Images of one size, each with a mask colour that shows the list's background.
class CBvUiImageList {
public:
  CBvUiImageList();
  ~CBvUiImageList();
  CBvUiImageList(const CBvUiImageList&) = delete;
  CBvUiImageList& operator=(const CBvUiImageList&) = delete;

  // Starts an empty list of width x height images; initial and grow are capacity hints.
  bool Create(int width, int height, int initial, int grow);
  // Adds the image with pixels of maskColor (0xRRGGBB) transparent; its index, or -1 when the
  // list was not created or the image has another size.
  int Add(const QImage& image, std::uint32_t maskColor);
  [[nodiscard]] int GetImageCount() const;
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  // The image at index as drawn, its masked pixels transparent; a null pixmap for a bad index.
  [[nodiscard]] QPixmap image(int index) const;

private:
  struct Images;
  std::unique_ptr<Images> images_;
  int width_ = 0;
  int height_ = 0;
};

// A list view bound to a dialog's list-view item. Its dialog hears of a newly selected item
// (OnListItemSelected) and of double-clicks (OnListItemDoubleClicked).
class CBvUiListCtrl : public CBvUiWnd {
public:
  // The images of the items (not owned); the list's icon size becomes the images' size.
  void SetImageList(CBvUiImageList* images);
  // Items show their picture only; their texts stay readable through GetItemText.
  void SetHideLabels(bool hide);
  // Inserts an item before index (at the end when index is past it); its index, or -1.
  int InsertItem(int index, const BvString& text, int image);
  [[nodiscard]] int GetItemCount() const;
  [[nodiscard]] BvString GetItemText(int index) const;
  void DeleteAllItems();
  // The item the next keyboard selection starts from.
  void SetSelectionMark(int index);
  // Selects and focuses the item, which tells the dialog of the selection.
  void SelectItem(int index);
  // The selected item, or -1.
  [[nodiscard]] int GetSelectedItem() const;

private:
  CBvUiImageList* images_ = nullptr;
  bool hideLabels_ = false;
};

// The picture viewer: thumbnails made once at initialisation, the selected image decoded again
// for the large view, the controls following the dialog's size.
#include <dialogs/DlgPictureViewer.h>

#include "MediaPaths.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>
#include <dialogs/ImageViewer.h>
#include <dialogs/ReadImageToFit.h>
#include <dialogs/ScaleBitmapToFit.h>

#include <bvad/BvEdPrintf.h>

#include <QImage>

namespace {

constexpr int kThumbnailSize = 72;
constexpr int kMinimumWidth = 500;
constexpr int kMinimumHeight = 400;
constexpr std::uint32_t kMaskColor = 0x000000;

// Moves the control by dy and makes it dx wider; grow also makes it dy higher.
void follow(CBvUiWnd& control, int dx, int dy, bool grow) {
  BvUiRect rect = control.GetWindowRect();
  rect.width += dx;
  if (grow)
    rect.height += dy;
  else
    rect.y += dy;
  control.MoveWindow(rect, true);
  control.Invalidate();
}

}  // namespace

DlgPictureViewer::DlgPictureViewer(CBvUiWnd* parent)
    : CBvUiDialog(IDD_PICTURE_VIEWER_KO, parent, nullptr),
      thumbnails_(std::make_unique<CBvUiListCtrl>()),
      thumbnailImages_(std::make_unique<CBvUiImageList>()), comment_(std::make_unique<CBvUiEdit>()),
      view_(std::make_unique<ImageViewer>()) {}

DlgPictureViewer::~DlgPictureViewer() = default;

void DlgPictureViewer::SetData(const BvArray<BvString>& paths, const BvArray<BvString>& comments) {
  paths_.removeAll();
  comments_.removeAll();
  for (int i = 0; i < paths.length(); ++i) {
    paths_.append(NativeMediaPath(paths[i]));
    comments_.append(i < comments.length() ? comments[i] : BvString());
  }
}

void DlgPictureViewer::DoDataExchange(CBvUiDataExchange* exchange) {
  CBvUiDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_PICTURE_THUMBNAILS, *thumbnails_);
  DDX_Control(exchange, IDC_PICTURE_COMMENT, *comment_);
  DDX_Control(exchange, IDC_PICTURE_VIEW, *view_);
}

bool DlgPictureViewer::OnInitDialog() {
  CBvUiDialog::OnInitDialog();
  thumbnailImages_->Create(kThumbnailSize, kThumbnailSize, 8, 4);
  thumbnails_->SetImageList(thumbnailImages_.get());
  thumbnails_->SetHideLabels(true);
  addThumbnails();
  const BvUiRect client = GetClientRect();
  lastWidth_ = client.width;
  lastHeight_ = client.height;
  thumbnails_->SetSelectionMark(0);
  thumbnails_->SelectItem(0);
  return true;
}

// One thumbnail per image that decodes; an image that does not is reported and left out with
// its comment, so list items and the two arrays stay aligned.
void DlgPictureViewer::addThumbnails() {
  for (int i = 0; i < paths_.length();) {
    const std::optional<QImage> decoded = ReadImageToFit(paths_[i], kThumbnailSize, kThumbnailSize);
    const std::optional<QImage> thumbnail =
        decoded ? ScaleBitmapToFit(&*decoded, kThumbnailSize, kThumbnailSize, false) : std::nullopt;
    const int image = thumbnail ? thumbnailImages_->Add(*thumbnail, kMaskColor) : -1;
    if (image >= 0) {
      thumbnails_->InsertItem(i, MediaFileName(paths_[i]), image);
      ++i;
      continue;
    }
    bvutPrintf(dialog_texts::kUndecodableImage, paths_[i].c_str());
    paths_.removeAt(i);
    comments_.removeAt(i);
  }
}

void DlgPictureViewer::OnListItemSelected(int controlId, int item) {
  if (controlId != IDC_PICTURE_THUMBNAILS || item < 0 || item >= paths_.length())
    return;
  view_->SetImageFile(paths_[item]);
  view_->Invalidate();
  comment_->SetWindowText(comments_[item]);
}

void DlgPictureViewer::OnGetMinTrackSize(int& width, int& height) {
  width = kMinimumWidth;
  height = kMinimumHeight;
}

// The large view grows with the dialog; the comment box and the strip move down and widen.
void DlgPictureViewer::OnSize(int width, int height) {
  CBvUiDialog::OnSize(width, height);
  if (thumbnails_->GetSafeHwnd() == nullptr || comment_->GetSafeHwnd() == nullptr ||
      view_->GetSafeHwnd() == nullptr)
    return;
  const int dx = width - lastWidth_;
  const int dy = height - lastHeight_;
  follow(*view_, dx, dy, true);
  follow(*comment_, dx, dy, false);
  follow(*thumbnails_, dx, dy, false);
  lastWidth_ = width;
  lastHeight_ = height;
}

// DlgPictureViewer: the modal viewer of a picture note, thumbnails of its images in a strip, the
// selected image large above them and its comment between. Resizable; writes nothing back.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvString.h>
#include <bvad/BvUiControls.h>
#include <bvad/BvUiDialog.h>
#include <bvad/BvUiListCtrl.h>

#include <memory>

class ImageViewer;

// Built from the Korean template through the current resource handle, which the caller points
// at the module's resources while the dialog object lives. Constructed for one modal run.
class DlgPictureViewer : public CBvUiDialog {
public:
  explicit DlgPictureViewer(CBvUiWnd* parent = nullptr);
  ~DlgPictureViewer() override;

  // The note's image paths and, index for index, their comments (missing ones are empty, extra
  // ones dropped). Backslashes in the paths become the native separator.
  void SetData(const BvArray<BvString>& paths, const BvArray<BvString>& comments);

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override;
  bool OnInitDialog() override;
  void OnListItemSelected(int controlId, int item) override;
  void OnGetMinTrackSize(int& width, int& height) override;
  void OnSize(int width, int height) override;

private:
  void addThumbnails();

  std::unique_ptr<CBvUiListCtrl> thumbnails_;
  std::unique_ptr<CBvUiImageList> thumbnailImages_;
  std::unique_ptr<CBvUiEdit> comment_;
  std::unique_ptr<ImageViewer> view_;
  BvArray<BvString> paths_;
  BvArray<BvString> comments_;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
};

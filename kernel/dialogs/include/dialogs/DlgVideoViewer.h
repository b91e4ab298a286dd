// DlgVideoViewer: the modal viewer of a video note: cover thumbnails of its clips in a strip, the
// selected clip's comment and a player. Selecting a clip loads it still; double-clicking plays
// it, downloading it first through the progress dialog when it is not on disk.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvString.h>
#include <bvad/BvUiControls.h>
#include <bvad/BvUiDialog.h>
#include <bvad/BvUiListCtrl.h>
#include <bvad/BvUiMediaPlayer.h>

#include <memory>

class BvProgressCtrlDlg;

// Posted to the viewer: wParam 1 plays the current clip, 0 only loads it.
inline constexpr UINT WM_VIDEO_PLAY = 2030;
// Posted to the viewer: download the current clip (wParam) through the progress dialog.
inline constexpr UINT WM_VIDEO_DOWNLOAD = 2031;

// Built from the Korean template through the current resource handle, which the caller points
// at the module's resources while the dialog object lives. Constructed for one modal run.
class DlgVideoViewer : public CBvUiDialog {
public:
  explicit DlgVideoViewer(CBvUiWnd* parent = nullptr);
  ~DlgVideoViewer() override;

  // Index for index, per clip: cover path, comment, clip path, download key. Missing comments
  // are empty; covers and keys missing for a clip are empty too.
  void SetData(const BvArray<BvString>& covers, const BvArray<BvString>& comments,
               const BvArray<BvString>& clips, const BvArray<BvString>& keys);

  // The current clip's download, on the progress dialog's worker thread: fetches the clip when it
  // is not on disk, has it played on success or tells the user why not, and always ends by
  // closing the progress dialog.
  int DownloadCurrentClip();

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override;
  bool OnInitDialog() override;
  void OnListItemSelected(int controlId, int item) override;
  void OnListItemDoubleClicked(int controlId, int item) override;
  std::intptr_t OnMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) override;

private:
  void addThumbnails();
  void loadOrPlay(bool play);
  void startDownload();

  CBvUiListCtrl thumbnails_;
  std::unique_ptr<CBvUiImageList> thumbnailImages_;
  CBvUiEdit comment_;
  CBvUiMediaPlayer player_;
  BvArray<BvString> covers_;
  BvArray<BvString> comments_;
  BvArray<BvString> clips_;
  BvArray<BvString> keys_;
  int current_ = 0;
  std::unique_ptr<BvProgressCtrlDlg> progress_;
};

// The video viewer: loading and playing happen in posted messages on the user-interface thread;
// only the clip download runs on the progress dialog's worker, which talks back by posting.
#include <dialogs/DlgVideoViewer.h>

#include "MediaPaths.h"
#include "Texts.h"

#include <dialogs/BvProgressCtrlDlg.h>
#include <dialogs/DialogResourceIds.h>
#include <dialogs/MakeCoverThumbnail.h>
#include <host/DownloadTexts.h>
#include <host/NativePath.h>

#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiMessageBox.h>
#include <bvad/QxGlSystem.h>
#include <bvad/QxNoteService.h>

#include <cwchar>
#include <vector>

namespace {

constexpr int kThumbnailWidth = 104;
constexpr int kThumbnailHeight = 59;
constexpr std::uint32_t kMaskColor = 0x000000;

// Gives an empty string past the end of a list, so a shorter list reads as if padded.
BvString itemOr(const BvArray<BvString>& items, int index) {
  return index < items.length() ? items[index] : BvString();
}

BvString downloadingText(const BvString& fileName) {
  // The 64 extra characters hold the format's fixed words and the terminator around the file name.
  std::vector<wchar_t> text(fileName.size() + 64);
  std::swprintf(text.data(), text.size(), dialog_texts::kClipDownloading, fileName.c_str());
  return text.data();
}

// The progress dialog's work: the viewer that owns it downloads its current clip.
int downloadForOwner(CBvUiWnd* owner) {
  // The owner is the viewer passed to the progress dialog's constructor; a null owner or a window
  // of another type downloads nothing.
  if (auto* viewer = dynamic_cast<DlgVideoViewer*>(owner))
    return viewer->DownloadCurrentClip();
  return 0;
}

}  // namespace

DlgVideoViewer::DlgVideoViewer(CBvUiWnd* parent)
    : CBvUiDialog(IDD_VIDEO_VIEWER_KO, parent, nullptr),
      thumbnailImages_(std::make_unique<CBvUiImageList>()),
      progress_(std::make_unique<BvProgressCtrlDlg>(this)) {}

DlgVideoViewer::~DlgVideoViewer() = default;

// The clips decide the length: the other lists are cut or padded with empty strings, so one index
// means the same clip in all four. Three clips with one cover give two empty cover paths, which
// still get a black thumbnail with the play mark. Call it before the dialog runs, since the
// thumbnails are made at initialisation.
void DlgVideoViewer::SetData(const BvArray<BvString>& covers, const BvArray<BvString>& comments,
                             const BvArray<BvString>& clips, const BvArray<BvString>& keys) {
  covers_.removeAll();
  comments_.removeAll();
  clips_.removeAll();
  keys_.removeAll();
  for (int i = 0; i < clips.length(); ++i) {
    covers_.append(NativeMediaPath(itemOr(covers, i)));
    comments_.append(itemOr(comments, i));
    clips_.append(clips[i]);
    keys_.append(itemOr(keys, i));
  }
}

void DlgVideoViewer::DoDataExchange(CBvUiDataExchange* exchange) {
  CBvUiDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_VIDEO_THUMBNAILS, thumbnails_);
  DDX_Control(exchange, IDC_VIDEO_COMMENT, comment_);
  DDX_Control(exchange, IDC_VIDEO_PLAYER, player_);
}

bool DlgVideoViewer::OnInitDialog() {
  CBvUiDialog::OnInitDialog();
  thumbnailImages_->Create(kThumbnailWidth, kThumbnailHeight, 8, 4);
  thumbnails_.SetImageList(thumbnailImages_.get());
  thumbnails_.SetHideLabels(true);
  addThumbnails();
  thumbnails_.SetSelectionMark(current_);
  thumbnails_.SelectItem(current_);
  return true;
}

// A clip whose thumbnail cannot be made is reported and left out of all four lists.
void DlgVideoViewer::addThumbnails() {
  // The index advances only after a success, because a removal moves the next clip into the same
  // place. If the second of three covers fails, the third drops to index 1 and is tried there, so
  // list items keep matching the four lists.
  for (int i = 0; i < covers_.length();) {
    const std::optional<QImage> thumbnail =
        MakeCoverThumbnail(covers_[i], kThumbnailWidth, kThumbnailHeight);
    const int image = thumbnail ? thumbnailImages_->Add(*thumbnail, kMaskColor) : -1;
    if (image >= 0) {
      thumbnails_.InsertItem(i, MediaFileName(covers_[i]), image);
      ++i;
      continue;
    }
    bvutPrintf(dialog_texts::kUndecodableImage, covers_[i].c_str());
    covers_.removeAt(i);
    comments_.removeAt(i);
    clips_.removeAt(i);
    keys_.removeAt(i);
  }
}

void DlgVideoViewer::OnListItemSelected(int controlId, int item) {
  if (controlId != IDC_VIDEO_THUMBNAILS || item < 0 || item >= clips_.length())
    return;
  // Set before posting, because the message carries only the play flag and loadOrPlay reads the
  // clip from here.
  current_ = item;
  comment_.SetWindowText(comments_[item]);
  PostMessage(WM_VIDEO_PLAY, 0);
}

void DlgVideoViewer::OnListItemDoubleClicked(int controlId, int item) {
  if (controlId != IDC_VIDEO_THUMBNAILS || item < 0 || item >= clips_.length())
    return;
  current_ = item;
  PostMessage(WM_VIDEO_PLAY, 1);
}

// The first parameter of WM_VIDEO_PLAY tells playing (1, from a double click or a finished
// download) from merely loading (0, from a selection).
std::intptr_t DlgVideoViewer::OnMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
  if (message == WM_VIDEO_PLAY) {
    loadOrPlay(wParam != 0);
    return 1;
  }
  if (message == WM_VIDEO_DOWNLOAD) {
    startDownload();
    return 0;
  }
  return CBvUiDialog::OnMessage(message, wParam, lParam);
}

// A clip on disk waits loaded, or plays; a missing one is downloaded only for playing.
void DlgVideoViewer::loadOrPlay(bool play) {
  // Cleared before any check, so a missing clip or an index out of range does not leave the
  // previous clip loaded.
  player_.currentPlaylistClear();
  if (current_ < 0 || current_ >= clips_.length())
    return;
  if (NativePathExists(clips_[current_])) {
    player_.currentPlaylistAppend(player_.newMedia(clips_[current_]));
    if (play)
      player_.play();
    else
      player_.stop();
    return;
  }
  // The index sent along is not read: startDownload takes current_ when the message arrives.
  if (play)
    PostMessage(WM_VIDEO_DOWNLOAD, current_);
}

// The status text and the work function must be set before DoModal, whose initialisation shows the
// one and starts the worker with the other. The same progress dialog serves later downloads, as it
// joins and drops its worker when its window is destroyed.
void DlgVideoViewer::startDownload() {
  if (!progress_ || current_ < 0 || current_ >= clips_.length())
    return;
  progress_->SetStatusText(downloadingText(MediaFileName(clips_[current_])));
  progress_->SetWorkFunction(&downloadForOwner);
  static_cast<void>(progress_->DoModal());
}

// Runs on the progress dialog's worker thread and relies on startDownload having checked current_,
// as it does not check the index itself.
int DlgVideoViewer::DownloadCurrentClip() {
  const BvString clip = clips_[current_];
  const BvString key = keys_[current_];
  if (!NativePathExists(clip)) {
    const CQxNoteService* service = bvNoteService();
    if (service != nullptr && service->DownloadFile(key, clip)) {
      // Sends the viewer back through loadOrPlay, which looks for the file again and now plays it.
      PostMessage(WM_VIDEO_PLAY, 1, 0);
    } else {
      const HWND owner =
          progress_->GetSafeHwnd() != nullptr ? progress_->GetSafeHwnd() : GetSafeHwnd();
      static_cast<void>(bvuiMessageBox(owner,
                                       media_texts::DownloadFailureText(key.empty(), clip.empty()),
                                       media_texts::kNoticeTitle, BvUiMessageButtons::Ok));
    }
  }
  // Reached on success and on failure alike, since the progress dialog swallows every key and
  // waits for this to close. It has to be posted: the dialog joins this thread while being
  // destroyed, so waiting here for the close to finish would deadlock.
  progress_->PostMessage(WM_CLOSE);
  return 0;
}

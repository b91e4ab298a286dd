// The voice player: the caption is set from the medium before playing starts; only the end of
// the medium closes the dialog (stopping or pausing does not).
#include <dialogs/DlgVoicePlayer.h>

#include "MediaPaths.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

#include <bvad/BvEdPrintf.h>

#include <cwchar>
#include <vector>

namespace {

// An empty title or file name is replaced by its own substitute text before formatting; an empty
// duration goes in as it is.
BvString voiceCaption(const BvString& title, const BvString& fileName, const BvString& duration) {
  const BvString shownTitle = title.empty() ? dialog_texts::kVoiceCaptionNoTitle : title;
  const BvString shownName = fileName.empty() ? dialog_texts::kVoiceCaptionNoName : fileName;
  // Sized from the three parts plus 16 characters for the format's fixed text and the terminator.
  std::vector<wchar_t> text(shownTitle.size() + shownName.size() + duration.size() + 16);
  std::swprintf(text.data(), text.size(), dialog_texts::kVoiceCaptionFormat, shownTitle.c_str(),
                shownName.c_str(), duration.c_str());
  return text.data();
}

}  // namespace

DlgVoicePlayer::DlgVoicePlayer(CBvUiWnd* parent)
    : CBvUiDialog(IDD_VOICE_PLAYER_KO, parent, nullptr) {}

void DlgVoicePlayer::SetVoiceFile(const BvString& path) { soundFile_ = NativeMediaPath(path); }

void DlgVoicePlayer::DoDataExchange(CBvUiDataExchange* exchange) {
  CBvUiDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_VOICE_PLAYER, player_);
}

bool DlgVoicePlayer::OnInitDialog() {
  // The base call comes first so that player_ is bound to its control before it is used below.
  CBvUiDialog::OnInitDialog();
  const BvString fileName = MediaFileName(soundFile_);
  const CBvUiMedia media = player_.newMedia(soundFile_);
  // The window still carries the template's caption here, and that text becomes the title part of
  // the new one.
  SetWindowText(voiceCaption(GetWindowText(), fileName, media.durationString()));
  player_.currentPlaylistClear();
  player_.currentPlaylistAppend(media);
  player_.play();
  return true;
}

void DlgVoicePlayer::OnMediaPlayStateChange(int controlId, int newState) {
  // Other state changes pass without effect, so a paused recording keeps the dialog open.
  if (controlId != IDC_VOICE_PLAYER || newState != BvUiPlayState::MediaEnded)
    return;
  bvutPrintf(dialog_texts::kVoiceFinished, soundFile_.c_str());
  OnOK();
}

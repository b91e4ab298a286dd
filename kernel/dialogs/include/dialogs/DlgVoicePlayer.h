// DlgVoicePlayer: the small modal player of a voice note's recording. It plays at once, names
// the file and its length in its caption and closes by itself at the end of the recording.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiDialog.h>
#include <bvad/BvUiMediaPlayer.h>

// Built from the Korean template through the current resource handle, which the caller points
// at the module's resources while the dialog object lives. Constructed for one modal run.
class DlgVoicePlayer : public CBvUiDialog {
public:
  explicit DlgVoicePlayer(CBvUiWnd* parent = nullptr);

  // The recording's local path; backslashes become the native separator.
  void SetVoiceFile(const BvString& path);

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override;
  bool OnInitDialog() override;
  void OnMediaPlayStateChange(int controlId, int newState) override;

private:
  CBvUiMediaPlayer player_;
  BvString soundFile_;
};

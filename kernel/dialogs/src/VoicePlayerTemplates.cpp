// The voice player's templates: one media player filling a small fixed-size dialog.
#include "VoicePlayerTemplates.h"

#include "DialogTemplateFrame.h"
#include "MediaPlayerProperties.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

namespace {

// Builds the player's template once per language from one helper that takes the id, language,
// caption and player settings. Unlike the video viewer, the settings are a parameter here because
// they differ between the languages.
BvUiDialogTemplate voicePlayerTemplate(UINT id, BvUiLanguage language, const wchar_t* caption,
                                       const BvUiMediaPlayerProperties& player) {
  BvUiDialogTemplate dialog = DialogTemplateFrame(
      id, language, caption, {0, 0, 197, 51},
      BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu | BvUiDialogStyle::ModalFrame);
  // The player starts at 0, 0 and has the dialog's own size, 197 by 51, so both rectangles must
  // change together to keep the dialog filled.
  dialog.items = {{IDC_VOICE_PLAYER,
                   BvUiControlClass::MediaPlayer,
                   {0, 0, 197, 51},
                   L"",
                   BvUiItemStyle::TabStop}};
  dialog.playerProperties = {{IDC_VOICE_PLAYER, player}};
  return dialog;
}

}  // namespace

std::vector<BvUiDialogTemplate> VoicePlayerTemplates() {
  // Korean and Chinese share both numbers but differ in the flag; Korean and English share the
  // flag but differ in the numbers. No two entries can therefore share one settings object.
  return {
      voicePlayerTemplate(IDD_VOICE_PLAYER_KO, BvUiLanguage::Korean,
                          dialog_texts::kVoicePlayerKorean, NotePlayerProperties(true, 7832, 2196)),
      voicePlayerTemplate(IDD_VOICE_PLAYER_ZH, BvUiLanguage::Chinese,
                          dialog_texts::kVoicePlayerChinese,
                          NotePlayerProperties(false, 7832, 2196)),
      voicePlayerTemplate(IDD_VOICE_PLAYER_EN, BvUiLanguage::English,
                          dialog_texts::kVoicePlayerEnglish,
                          NotePlayerProperties(true, 7303, 2159)),
  };
}

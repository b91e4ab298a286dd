// The text edit dialog's templates: one large multi-line edit box over an OK and a Cancel button.
#include "TextEditDialogTemplates.h"

#include "DialogTemplateFrame.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

namespace {

BvUiDialogTemplate textEditTemplate(UINT id, BvUiLanguage language,
                                    const dialog_texts::TextEditDialogTexts& texts) {
  using namespace BvUiItemStyle;
  BvUiDialogTemplate dialog = DialogTemplateFrame(
      id, language, texts.caption, {0, 0, 311, 173},
      BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu | BvUiDialogStyle::ModalFrame);
  // No automatic horizontal scrolling: lines wrap at the box's width.
  dialog.items = {
      {IDC_NOTE_TEXT_EDIT,
       BvUiControlClass::Edit,
       {7, 7, 297, 139},
       L"",
       MultiLine | WantReturn | AutoVScroll | VScroll | Border | TabStop},
      {IDOK, BvUiControlClass::Button, {193, 152, 50, 14}, texts.confirm, TabStop},
      {IDCANCEL, BvUiControlClass::Button, {254, 152, 50, 14}, texts.cancel, TabStop},
  };
  return dialog;
}

}  // namespace

std::vector<BvUiDialogTemplate> TextEditDialogTemplates() {
  return {
      textEditTemplate(IDD_NOTE_TEXT_EDIT_KO, BvUiLanguage::Korean, dialog_texts::kTextEditKorean),
      textEditTemplate(IDD_NOTE_TEXT_EDIT_ZH, BvUiLanguage::Chinese,
                       dialog_texts::kTextEditChinese),
      textEditTemplate(IDD_NOTE_TEXT_EDIT_EN, BvUiLanguage::English,
                       dialog_texts::kTextEditEnglish),
  };
}

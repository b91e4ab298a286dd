// The select-entity dialog's templates: one question over two buttons, entities only being the
// default.
#include "SelectEntityDialogTemplates.h"

#include "DialogTemplateFrame.h"
#include "Texts.h"

#include <dialogs/DialogResourceIds.h>

namespace {

// Builds one template per language by sending an id, a language, a set of texts and a pair of
// button rectangles through a single helper. Frame, question rectangle, item order and styles are
// fixed in that helper, so the variants differ just in wording and button places. The finished
// templates are returned by value in one vector.
struct ButtonPlaces {
  BvUiDialogRect entitiesOnly;
  BvUiDialogRect notesOnly;
};

// Rectangles are x, y, width, height. The first button ends at 127 + 70 = 197, six units before
// the second at 203, which ends at 293 inside the 306-unit dialog.
constexpr ButtonPlaces kEnglishButtons = {{127, 42, 70, 14}, {203, 42, 90, 14}};
constexpr ButtonPlaces kChineseButtons = {{167, 42, 50, 14}, {223, 42, 50, 14}};

BvUiDialogTemplate selectEntityTemplate(UINT id, BvUiLanguage language,
                                        const dialog_texts::SelectEntityDialogTexts& texts,
                                        const ButtonPlaces& buttons) {
  using namespace BvUiItemStyle;
  BvUiDialogTemplate dialog = DialogTemplateFrame(
      id, language, L"", {0, 0, 306, 63},
      BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu | BvUiDialogStyle::ModalFrame);
  dialog.items = {
      {BVUI_NO_CONTROL_ID, BvUiControlClass::Static, {7, 10, 291, 19}, texts.question, 0},
      {IDC_SELECT_ENTITIES_ONLY, BvUiControlClass::Button, buttons.entitiesOnly, texts.entitiesOnly,
       DefaultButton | TabStop},
      {IDC_SELECT_NOTES_ONLY, BvUiControlClass::Button, buttons.notesOnly, texts.notesOnly,
       TabStop},
  };
  return dialog;
}

}  // namespace

std::vector<BvUiDialogTemplate> SelectEntityDialogTemplates() {
  // Texts and button places go together: the Korean entry takes the English labels and therefore
  // the English places, as the Chinese buttons are just 50 units wide.
  return {
      selectEntityTemplate(IDD_SELECT_ENTITY_KO, BvUiLanguage::Korean,
                           dialog_texts::kSelectEntityEnglish, kEnglishButtons),
      selectEntityTemplate(IDD_SELECT_ENTITY_ZH, BvUiLanguage::Chinese,
                           dialog_texts::kSelectEntityChinese, kChineseButtons),
      selectEntityTemplate(IDD_SELECT_ENTITY_EN, BvUiLanguage::English,
                           dialog_texts::kSelectEntityEnglish, kEnglishButtons),
  };
}

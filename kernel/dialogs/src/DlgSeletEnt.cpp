// The select-entity dialog: two buttons, each ending the dialog with its own result.
#include <dialogs/DlgSeletEnt.h>

#include <dialogs/DialogResourceIds.h>

DlgSeletEnt::DlgSeletEnt(CBvUiWnd* parent) : CBvUiDialog(IDD_SELECT_ENTITY_KO, parent, nullptr) {}

void DlgSeletEnt::OnCommand(UINT controlId) {
  switch (controlId) {
    case IDC_SELECT_NOTES_ONLY: OnOK(); break;
    case IDC_SELECT_ENTITIES_ONLY: EndDialog(kEntitiesOnly); break;
    default: CBvUiDialog::OnCommand(controlId); break;
  }
}

// DlgSeletEnt: asks whether a selection that holds notes and entities keeps the entities or
// the notes. Built from template 1012 through the current resource handle, which the caller
// points at the module's resources while the dialog object lives.
#pragma once

#include <bvad/BvUiDialog.h>

class DlgSeletEnt : public CBvUiDialog {
public:
  // The results of DoModal besides IDOK ("Select annotations only") and IDCANCEL (Escape or
  // the close box).
  static constexpr int kEntitiesOnly = 0;

  explicit DlgSeletEnt(CBvUiWnd* parent = nullptr);

protected:
  // "Select annotations only" ends through OnOK; "Select entities only" ends with kEntitiesOnly.
  void OnCommand(UINT controlId) override;
};

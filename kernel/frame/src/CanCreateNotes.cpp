// The precondition of every creation command: a 2D view, and no floating viewport active.
#include <frame/CanCreateNotes.h>

#include "Texts.h"

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvEdSysVars.h>
#include <bvad/BvResbuf.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

namespace {

void showNotice(const wchar_t* text) {
  (void)bvuiMessageBox(kpsw_bvadMainWnd(), text, frame_texts::kVersionNoticeTitle,
                       BvUiMessageButtons::Ok);
}

// The 16-bit value of a system variable; 0 when it cannot be read.
int systemVariable(const wchar_t* name) {
  BvResbuf value;
  return bvedGetVar(name, &value) == RTNORM ? value.int16 : 0;
}

// Outside model space (TILEMODE 0) a viewport is active unless CVPORT is 1, the paper itself.
bool viewportActive() { return systemVariable(L"TILEMODE") == 0 && systemVariable(L"CVPORT") != 1; }

}  // namespace

bool CanCreateNotes(bool showMessages) {
  if (Is2DView() == 0) {
    if (showMessages)
      showNotice(frame_texts::kNo3dCreation);
    return false;
  }
  if (viewportActive()) {
    if (showMessages)
      showNotice(frame_texts::kNoCreationInViewport);
    return false;
  }
  return true;
}

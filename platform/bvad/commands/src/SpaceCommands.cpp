// LAYOUT, MODEL, MSPACE and PSPACE: the current layout, and the floating viewport of a layout.
#include "HostCommands.h"

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>

namespace bvad_commands {

namespace {

constexpr int kPaperSpaceViewport = 1;
constexpr int kFloatingViewport = 2;
constexpr wchar_t kModelLayoutName[] = L"Model";

bool modelIsCurrent() {
  return bvdbHostApplicationServices()->layoutManager()->findActiveLayout(false).empty();
}

}  // namespace

// A layout opens in its paper space; the "Model" layout in model space.
void layoutCommand() {
  BvString name;
  if (bvedGetString(L"\nEnter layout name: ", name) != RTNORM || name.empty())
    return;
  if (bvdbHostApplicationServices()->layoutManager()->setCurrentLayout(name.c_str()) != Bvad::eOk) {
    bvutPrintf(L"\nNo layout named \"%ls\".", name.c_str());
    return;
  }
  BvEdView::current().setCvport(modelIsCurrent() ? kFloatingViewport : kPaperSpaceViewport);
}

void modelCommand() {
  if (bvdbHostApplicationServices()->layoutManager()->setCurrentLayout(kModelLayoutName) !=
      Bvad::eOk) {
    bvutPrintf(L"\nThe drawing has no \"Model\" layout.");
    return;
  }
  BvEdView::current().setCvport(kFloatingViewport);
}

void mspaceCommand() {
  if (modelIsCurrent()) {
    bvutPrintf(L"\nAlready in model space.");
    return;
  }
  BvEdView::current().setCvport(kFloatingViewport);
}

void pspaceCommand() {
  if (modelIsCurrent()) {
    bvutPrintf(L"\nPSPACE works in a layout only.");
    return;
  }
  BvEdView::current().setCvport(kPaperSpaceViewport);
}

}  // namespace bvad_commands

// TQTEXT: the host's text editing command; each selected text takes the new text typed for it.
#include "HostCommands.h"

#include <bvad/BvDbOpen.h>
#include <bvad/BvDbText.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

namespace bvad_commands {

// An empty answer keeps the text; objects that are not texts are left alone.
void textEditCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  for (const BvDbObjectId& id : ids) {
    BvString old;
    {
      BvDbObjectPointer<BvDbText> text(id, BvDb::kForRead);
      if (!text)
        continue;
      old = text->textString();
    }
    const BvString prompt = L"\nNew text <" + old + L">: ";
    BvString typed;
    if (bvedGetString(prompt.c_str(), typed) != RTNORM)
      return;
    if (typed.empty())
      continue;
    BvDbObjectPointer<BvDbText> text(id, BvDb::kForWrite);
    if (!text)
      bvutPrintf(L"\nThe text could not be changed (on a locked layer, or erased).");
    else
      text->setTextString(typed.c_str());
  }
}

}  // namespace bvad_commands

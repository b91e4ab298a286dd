// The idle command prompt: takes the next input and runs typed commands until the input ends.
#include <bvad/BvEdInput.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdSelection.h>

#include <documents/DocumentImpl.h>
#include <editor/PickfirstSet.h>
#include <editor/PromptLoop.h>

#include "InputDispatcher.h"

namespace {

// Picks at the command prompt add to the pick-first set.
void addToPickfirst(const std::vector<BvDbHandle>& handles) {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    return;
  BvArray<BvDbObjectId> pickfirst = document->impl().pickfirst;
  for (const BvDbObjectId& id : bved_internal::filterPicks(*document, handles, pickfirst).added)
    pickfirst.append(id);
  bved_internal::replacePickfirst(*document, pickfirst);
}

}  // namespace

void bvedRunCommandLoop() {
  using Kind = BvEdInputEvent::Kind;
  bved_internal::InputDispatcher& input = bved_internal::InputDispatcher::instance();
  bool showPrompt = true;
  while (true) {
    // A command that ended the input (QUIT) leaves no prompt behind.
    if (input.isEndOfInput() && !input.hasQueuedInput())
      return;
    if (showPrompt)
      bved_internal::printPrompt(L"\nCommand: ");
    showPrompt = true;
    std::optional<bved_internal::QueuedInput> next;
    {
      const bved_internal::InputContextScope context(BvEdInputContext::kCommand);
      next = input.take({});
    }
    if (!next)
      return;
    const BvEdInputEvent& event = next->event;
    switch (event.kind) {
      case Kind::Word:
        if (event.text.find(L' ') != BvString::npos) {
          // A word with blanks is a typed line: the command and its first answers.
          input.prepend({BvEdInputEvent::makeCommandLine(event.text), next->posted});
          showPrompt = false;
          break;
        }
        // A command posted by a module that is not a command (such as "CANCELCMD") is dropped.
        (void)bvedRunCommand(event.text.c_str(), next->posted);
        break;
      case Kind::PostedCommand:
        // At the command prompt a posted string is typed input.
        input.prepend({BvEdInputEvent::makeCommandLine(event.text), true});
        showPrompt = false;
        break;
      case Kind::Escape: bvedClearPickfirst(); break;
      case Kind::Selection: addToPickfirst(event.handles); break;
      case Kind::Point:
      case Kind::Number: bvutPrintf(L"\nInput ignored: no command is running."); break;
      default: break;
    }
  }
}

// The wait shared by the command line's prompts.
#include "editor/PromptLoop.h"

#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

#include "editor/CommandState.h"
#include "editor/InputDispatcher.h"

namespace bved_internal {

// Runs one prompt until the caller's accept function takes an input or the wait ends. runPrompt
// shows the prompt, takes inputs one by one and returns the status accept gives; an input accept
// declines brings the message and the prompt again.
void printPrompt(const wchar_t* prompt) {
  if (prompt != nullptr)
    bvutPrintf(L"%ls", prompt);
}

int runPrompt(const wchar_t* prompt, const wchar_t* invalidMessage, bool wholeLine,
              const std::function<std::optional<int>(const BvEdInputEvent&)>& accept) {
  using Kind = BvEdInputEvent::Kind;
  const InputContextScope context(BvEdInputContext::kPrompt);
  printPrompt(prompt);
  while (true) {
    const std::optional<QueuedInput> input =
        InputDispatcher::instance().take({.wholeLine = wholeLine, .dragging = false});
    // No input at all is treated like Escape.
    if (!input || input->event.kind == Kind::Escape) {
      markCommandCancelled();
      return RTCAN;
    }
    const BvEdInputEvent& event = input->event;
    if (event.kind == Kind::PostedCommand)
      return RTPOSTED;
    // Dropped silently, since otherwise each mouse movement would print the invalid-input message.
    if (event.kind == Kind::MouseMove || event.kind == Kind::MouseRelease)
      continue;
    if (const std::optional<int> status = accept(event))
      return *status;
    bvutPrintf(L"%ls", invalidMessage);
    printPrompt(prompt);
  }
}

}  // namespace bved_internal

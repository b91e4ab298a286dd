// The wait shared by the command line's prompts.
#include <editor/PromptLoop.h>

#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvTranscript.h>

#include "CommandState.h"
#include "InputDispatcher.h"

namespace {

struct ShownPrompt {
  BvString text;
  unsigned long long writesAfterIt = 0;
};

ShownPrompt& shownPrompt() {
  static ShownPrompt prompt;
  return prompt;
}

}  // namespace

namespace bved_internal {

void printPrompt(const wchar_t* prompt) {
  if (prompt == nullptr)
    return;
  bvutPrintf(L"%ls", prompt);
  shownPrompt() = {prompt, bvTranscriptWriteCount()};
}

int runPrompt(const wchar_t* prompt, const wchar_t* invalidMessage, bool wholeLine,
              const std::function<std::optional<int>(const BvEdInputEvent&)>& accept) {
  using Kind = BvEdInputEvent::Kind;
  const InputContextScope context(BvEdInputContext::kPrompt);
  printPrompt(prompt);
  while (true) {
    const std::optional<QueuedInput> input =
        InputDispatcher::instance().take({.wholeLine = wholeLine, .dragging = false});
    if (!input || input->event.kind == Kind::Escape) {
      markCommandCancelled();
      return RTCAN;
    }
    const BvEdInputEvent& event = input->event;
    if (event.kind == Kind::PostedCommand)
      return RTPOSTED;
    if (event.kind == Kind::MouseMove || event.kind == Kind::MouseRelease)
      continue;
    if (const std::optional<int> status = accept(event))
      return *status;
    bvutPrintf(L"%ls", invalidMessage);
    printPrompt(prompt);
  }
}

}  // namespace bved_internal

BvString bvedCurrentPrompt() { return shownPrompt().text; }

bool bvedPromptIsCovered() { return bvTranscriptWriteCount() != shownPrompt().writesAfterIt; }

void bvedShowPromptAgainIfCovered() {
  if (bvedPromptIsCovered() && !shownPrompt().text.empty()) {
    const BvString prompt = shownPrompt().text;
    bved_internal::printPrompt(prompt.c_str());
  }
}

void bvedEchoInput(std::string_view utf8) {
  bvTranscriptWrite(utf8);
  shownPrompt().writesAfterIt = bvTranscriptWriteCount();
}

// The wait shared by the command line's prompts.
#pragma once

#include <bvad/BvEdInput.h>

#include <functional>
#include <optional>

namespace bved_internal {

// Prints the prompt text as the command line prints everything.
void printPrompt(const wchar_t* prompt);

// Prints prompt and waits. Escape and the end of the input answer RTCAN (and mark the running
// command cancelled), a posted command string RTPOSTED; cursor moves and releases are passed
// by. Every other input goes to accept, which answers the prompt's status, or none when it
// cannot take the input: then invalidMessage is printed and the prompt asked again.
int runPrompt(const wchar_t* prompt, const wchar_t* invalidMessage, bool wholeLine,
              const std::function<std::optional<int>(const BvEdInputEvent&)>& accept);

}  // namespace bved_internal

// The commands in progress, as the prompts and the command processor share them.
#pragma once

namespace bved_internal {

// A prompt of the running command was cancelled (Escape, or the end of the input).
void markCommandCancelled();

}  // namespace bved_internal

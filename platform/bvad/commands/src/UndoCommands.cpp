// U, UNDO and REDO on the current drawing's undo history, each telling in one line what it did.
#include "HostCommands.h"

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

#include <cwchar>
#include <optional>

namespace bvad_commands {

namespace {

BvDbDatabase* workingDatabase() { return bvdbHostApplicationServices()->workingDatabase(); }

// The number of groups to undo: Enter is one; what is not a positive whole number is asked again.
// Nothing when the prompt was cancelled.
std::optional<long> askUndoCount() {
  while (true) {
    BvString answer;
    if (bvedGetString(L"\nEnter the number of operations to undo <1>: ", answer) != RTNORM)
      return std::nullopt;
    if (answer.empty())
      return 1;
    wchar_t* end = nullptr;
    const long count = std::wcstol(answer.c_str(), &end, 10);
    if (end != answer.c_str() && *end == L'\0' && count > 0)
      return count;
    bvutPrintf(L"\nRequires a positive whole number.");
  }
}

// Undoes up to count groups and names them in one line, the most recent first.
void undoGroups(long count) {
  BvString names;
  for (long undone = 0; undone < count; ++undone) {
    const std::optional<BvString> name = bvdbUndo(workingDatabase());
    if (!name)
      break;
    if (!names.empty())
      names += L", ";
    names += *name;
  }
  if (names.empty())
    bvutPrintf(L"\nNothing to undo.");
  else
    bvutPrintf(L"\nUndone: %ls", names.c_str());
}

}  // namespace

void undoOneCommand() { undoGroups(1); }

void undoCommand() {
  if (const std::optional<long> count = askUndoCount())
    undoGroups(*count);
}

void redoCommand() {
  if (const std::optional<BvString> name = bvdbRedo(workingDatabase()))
    bvutPrintf(L"\nRedone: %ls", name->c_str());
  else
    bvutPrintf(L"\nNothing to redo.");
}

}  // namespace bvad_commands

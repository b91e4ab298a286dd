// Runs registered commands with the editor's notifications and the document lock.
#include <bvad/BvEdCommandProcessor.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdView.h>
#include <bvad/BvEditor.h>
#include <bvad/BvUtf8.h>

#include <db/LeftOpenCheck.h>
#include <editor/CaseInsensitive.h>

#include "CommandState.h"

#include <exception>
#include <optional>
#include <vector>

namespace {

struct RunningCommand {
  BvString globalName;
  bool cancelled = false;
};

std::vector<RunningCommand>& runningCommands() {
  static std::vector<RunningCommand> commands;
  return commands;
}

void publishCommandNames() {
  BvString names;
  for (const RunningCommand& command : runningCommands()) {
    if (!names.empty())
      names += L' ';
    names += command.globalName;
  }
  BvEdView::current().setCommandNames(names);
}

// Pushes the command for the life of the scope, and keeps the view's names up to date.
class RunningCommandScope {
public:
  explicit RunningCommandScope(const BvString& globalName) {
    runningCommands().push_back({bved_internal::toUpper(globalName), false});
    publishCommandNames();
  }
  ~RunningCommandScope() {
    runningCommands().pop_back();
    publishCommandNames();
  }
  RunningCommandScope(const RunningCommandScope&) = delete;
  RunningCommandScope& operator=(const RunningCommandScope&) = delete;

  bool cancelled() const { return runningCommands().back().cancelled; }
};

// Holds the write lock of a modal command's document; released unless the document is gone.
class CommandLock {
public:
  CommandLock(BvApDocument* document, const BvEdCommand& command) : document_(document) {
    status_ = bvDocManagerPtr()->lockDocument(document, BvAp::kWrite, command.globalName().c_str(),
                                              command.localName().c_str(), false);
  }
  ~CommandLock() {
    if (status_ != Bvad::eOk)
      return;
    for (BvApDocument* open : bvDocManagerPtr()->documents()) {
      if (open == document_) {
        (void)bvDocManagerPtr()->unlockDocument(document_);
        return;
      }
    }
  }
  CommandLock(const CommandLock&) = delete;
  CommandLock& operator=(const CommandLock&) = delete;

  Bvad::ErrorStatus status() const { return status_; }

private:
  BvApDocument* document_;
  Bvad::ErrorStatus status_ = Bvad::eOk;
};

// Runs the handler; false when it threw (no exception goes on into the host).
bool runHandler(const BvEdCommand& command) {
  try {
    command.functionAddr()();
    return true;
  } catch (const std::exception& error) {
    bvutPrintf(L"\nCommand \"%ls\" failed: %hs", command.globalName().c_str(), error.what());
  } catch (...) {
    bvutPrintf(L"\nCommand \"%ls\" failed.", command.globalName().c_str());
  }
  return false;
}

void notifyEditor(void (BvEditorReactor::*notification)(const wchar_t*), const BvString& name) {
  bvedEditor()->notifyReactors(
      [&](BvEditorReactor& reactor) { (reactor.*notification)(name.c_str()); });
}

}  // namespace

namespace bved_internal {

void markCommandCancelled() {
  if (!runningCommands().empty())
    runningCommands().back().cancelled = true;
}

}  // namespace bved_internal

BvEdCommandResult bvedRunCommand(const wchar_t* name, bool quiet) {
  const BvEdCommand* command = bvedCommandStack()->lookupCmd(name);
  if (command == nullptr) {
    if (!quiet)
      bvutPrintf(L"\nUnknown command \"%ls\".", name != nullptr ? name : L"");
    return BvEdCommandResult::Unknown;
  }
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (!command->runsInApplicationContext() && document == nullptr) {
    bvutPrintf(L"\nCommand \"%ls\" needs an open drawing.", command->globalName().c_str());
    return BvEdCommandResult::NoDocument;
  }
  const std::size_t openBefore = bvdbOpenObjectCount();
  // A copy: the handler may remove its own command (a module unloading itself).
  const BvString globalName = command->globalName();
  BvEdCommandResult result = BvEdCommandResult::Ended;
  // What the command and the reactors told of it change is one undo group of its drawing.
  const BvDbUndoGroup undoGroup(document != nullptr ? document->database() : nullptr,
                                globalName.c_str());
  {
    RunningCommandScope running(globalName);
    std::optional<CommandLock> lock;
    if (!command->runsInApplicationContext())
      lock.emplace(document, *command);
    if (lock && lock->status() != Bvad::eOk) {
      bvutPrintf(L"\nCommand \"%ls\" cannot lock the drawing.", globalName.c_str());
      return BvEdCommandResult::Failed;
    }
    notifyEditor(&BvEditorReactor::commandWillStart, globalName);
    if (!runHandler(*command))
      result = BvEdCommandResult::Failed;
    else if (running.cancelled())
      result = BvEdCommandResult::Cancelled;
  }
  switch (result) {
    case BvEdCommandResult::Ended: notifyEditor(&BvEditorReactor::commandEnded, globalName); break;
    case BvEdCommandResult::Cancelled:
      notifyEditor(&BvEditorReactor::commandCancelled, globalName);
      break;
    default: notifyEditor(&BvEditorReactor::commandFailed, globalName); break;
  }
  bvdb_internal::reportObjectsLeftOpen(openBefore, "command " + bvToUtf8(globalName));
  return result;
}

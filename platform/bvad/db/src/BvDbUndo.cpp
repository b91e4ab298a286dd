// The public face of the undo history: its scoped group and suspension, undo, redo and the limit.
#include <bvad/BvDbUndo.h>

#include <bvad/BvDbDatabase.h>

#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>

#include "BvDbUndoHistory.h"

namespace {

// Forwards the public undo calls to the history that belongs to a database; with a null database
// or no history they do nothing, return no name or count 0. The group and suspension objects start
// their effect in the constructor and end it in the destructor, and hold the history weakly, so
// they may outlive it. The limit is one value for the whole process.
std::size_t& undoLimit() {
  static std::size_t limit = kBvDbDefaultUndoLimit;
  return limit;
}

std::shared_ptr<BvDbUndoHistory> historyOf(const BvDbDatabase* database) {
  return database != nullptr ? BvDbDatabaseAccess::impl(*database).undoHistory : nullptr;
}

}  // namespace

BvDbUndoGroup::BvDbUndoGroup(BvDbDatabase* database, const wchar_t* name)
    : history_(historyOf(database)) {
  if (const auto history = history_.lock())
    history->openGroup(name != nullptr ? name : L"");
}

BvDbUndoGroup::~BvDbUndoGroup() {
  // The limit is read when the group closes, so one set while the group was open already applies.
  if (const auto history = history_.lock())
    history->closeGroup(undoLimit());
}

BvDbUndoSuspend::BvDbUndoSuspend(BvDbDatabase* database) : history_(historyOf(database)) {
  if (const auto history = history_.lock())
    history->suspend();
}

BvDbUndoSuspend::~BvDbUndoSuspend() {
  if (const auto history = history_.lock())
    history->resume();
}

std::optional<BvString> bvdbUndo(BvDbDatabase* database) {
  const auto history = historyOf(database);
  return history != nullptr ? history->undo() : std::nullopt;
}

std::optional<BvString> bvdbRedo(BvDbDatabase* database) {
  const auto history = historyOf(database);
  return history != nullptr ? history->redo() : std::nullopt;
}

void bvdbClearUndo(BvDbDatabase* database) {
  if (const auto history = historyOf(database))
    history->clear();
}

std::size_t bvdbUndoGroupCount(const BvDbDatabase* database) {
  const auto history = historyOf(database);
  return history != nullptr ? history->undoCount() : 0;
}

std::size_t bvdbRedoGroupCount(const BvDbDatabase* database) {
  const auto history = historyOf(database);
  return history != nullptr ? history->redoCount() : 0;
}

// Trims nothing by itself: a lower limit takes effect when the next group with changes closes.
void bvdbSetUndoLimit(std::size_t limit) { undoLimit() = limit; }

std::size_t bvdbUndoLimit() { return undoLimit(); }

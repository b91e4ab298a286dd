// The undo history of a drawing: groups of recorded changes, undone and redone in turn.
#pragma once

#include <bvad/BvString.h>

#include <cstddef>
#include <memory>
#include <optional>

class BvDbDatabase;
class BvDbUndoHistory;

// While it lives, the changes to the database are recorded as one undo group named name (the
// host opens one for each command, with the command's global name). Groups nest: the outermost
// names and closes the group. A group that changed nothing is dropped; one that changed
// something clears what was undone (the redo side) and, beyond the undo limit, the oldest group
// goes. Changes made while no group is open are not recorded. Recorded are: objects appended
// (undone by erasing them), erased or unerased (undone by the opposite), and changed after an
// open for write (the object's filed state before its first change in the group comes back). A
// null database records nothing; a database destroyed meanwhile is left alone.
class BvDbUndoGroup {
public:
  BvDbUndoGroup(BvDbDatabase* database, const wchar_t* name);
  ~BvDbUndoGroup();
  BvDbUndoGroup(const BvDbUndoGroup&) = delete;
  BvDbUndoGroup& operator=(const BvDbUndoGroup&) = delete;

private:
  std::weak_ptr<BvDbUndoHistory> history_;
};

// While it lives, no change to the database is recorded, also inside an open group: for changes
// that are not the user's to take back (the notes taken out of the drawing around its save, a
// load of the notes). Nests.
class BvDbUndoSuspend {
public:
  explicit BvDbUndoSuspend(BvDbDatabase* database);
  ~BvDbUndoSuspend();
  BvDbUndoSuspend(const BvDbUndoSuspend&) = delete;
  BvDbUndoSuspend& operator=(const BvDbUndoSuspend&) = delete;

private:
  std::weak_ptr<BvDbUndoHistory> history_;
};

// Undoes the most recent group, latest change first, and answers its name; nullopt when there is
// none. The objects are told as by the changes themselves: objectErased for an erase or unerase,
// objectOpenedForModify and objectModified for a state put back. Needs the database's write
// lock while a document owns it. Undoing counts as a change of the drawing.
[[nodiscard]] std::optional<BvString> bvdbUndo(BvDbDatabase* database);
// Replays the most recently undone group, first change first; nullopt when there is none.
[[nodiscard]] std::optional<BvString> bvdbRedo(BvDbDatabase* database);
// Forgets every group of the database, undone or not, and what the open group recorded so far.
void bvdbClearUndo(BvDbDatabase* database);

[[nodiscard]] std::size_t bvdbUndoGroupCount(const BvDbDatabase* database);
[[nodiscard]] std::size_t bvdbRedoGroupCount(const BvDbDatabase* database);

// The most groups each drawing keeps, for the process (100 unless set).
inline constexpr std::size_t kBvDbDefaultUndoLimit = 100;
void bvdbSetUndoLimit(std::size_t limit);
[[nodiscard]] std::size_t bvdbUndoLimit();

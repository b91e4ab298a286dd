// A database's undo history: the groups done and undone, the open group, and the recording of
// changes into it.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <json/value.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class BvDbObject;

class BvDbUndoHistory {
public:
  void openGroup(const BvString& name);
  // Closes the outermost group: keeps it when it recorded changes, with at most limit groups.
  void closeGroup(std::size_t limit);
  void suspend() { ++suspended_; }
  void resume() { --suspended_; }

  // Whether changes are recorded now: a group is open and recording is not suspended.
  [[nodiscard]] bool recording() const { return depth_ > 0 && suspended_ == 0; }
  // The recording of one change; each does nothing unless recording().
  void recordAppended(const BvDbObject& object);
  void recordErased(const BvDbObject& object, bool erased);
  // The object is about to change after an open for write: its state before the first change in
  // the group is kept.
  void recordOpenedForModify(const BvDbObject& object);
  // An entity's visibility changes: kept as the two values alone, unless the entity's state
  // before the group is kept already (which brings its visibility back too). Hiding or showing
  // many notes costs no filed state.
  void recordVisibilityChanged(const BvDbObject& entity, BvDb::Visibility before,
                               BvDb::Visibility after);

  [[nodiscard]] std::optional<BvString> undo();
  [[nodiscard]] std::optional<BvString> redo();
  void clear();

  [[nodiscard]] std::size_t undoCount() const { return done_.size(); }
  [[nodiscard]] std::size_t redoCount() const { return undone_.size(); }

private:
  enum class ChangeKind { kAppended, kErased, kUnerased, kModified, kVisibility };
  // A modified object's filed state before the group, and at its end (filed at the first
  // undo); null until known.
  struct FiledStates {
    Json::Value before;
    Json::Value after;
  };
  // Small, so that a change of many objects costs little to record: the filed states of a
  // modified object are held apart.
  struct Change {
    ChangeKind kind;
    BvDbObjectId id;
    std::unique_ptr<FiledStates> states;
    // A visibility change's two values.
    BvDb::Visibility visibleBefore = BvDb::kVisible;
    BvDb::Visibility visibleAfter = BvDb::kVisible;
  };
  struct Group {
    BvString name;
    std::vector<Change> changes;
    std::unordered_set<BvDbObjectId> modified;
  };

  // Suspends recording for its life: what undo and redo change is not recorded again.
  class Suspension {
  public:
    explicit Suspension(BvDbUndoHistory& history) : history_(history) { history_.suspend(); }
    ~Suspension() { history_.resume(); }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

  private:
    BvDbUndoHistory& history_;
  };

  static void undoChange(Change& change);
  static void redoChange(const Change& change);

  std::deque<Group> done_;
  std::vector<Group> undone_;
  Group open_;
  int depth_ = 0;
  int suspended_ = 0;
};

namespace bvdb_internal {

// The history of the object's database; null for an object that is not resident.
[[nodiscard]] BvDbUndoHistory* undoHistoryOf(const BvDbObject& object);

}  // namespace bvdb_internal

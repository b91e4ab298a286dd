// Recording a group's changes and undoing and redoing them through the objects' own filing.
#include "BvDbUndoHistory.h"

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbObject.h>

#include <db/BvDbContainers.h>
#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbSameIdMapping.h>

#include "TellReactors.h"

#include <utility>

namespace {

// What the object files of itself, ids as themselves; the object must be readable.
Json::Value filedState(const BvDbObject& object) {
  Json::Value fields(Json::objectValue);
  BvDbDwgFiler out(fields, bvdb_internal::sameIdMapping());
  static_cast<void>(object.dwgOutFields(out));
  return fields;
}

void setErased(BvDbObjectId id, bool erased) {
  BvDbObject* object = bvdb_internal::objectOf(id);
  if (object == nullptr)
    return;
  const BvDbInternalAccess access(*object);
  static_cast<void>(object->erase(erased));
}

// Changes the object as an open for write, a change and a close would, and tells the reactors
// so.
template <typename Change>
void changeAsAWrite(BvDbObject& object, const Change& change) {
  BvDbDatabase* database = object.database();
  bvdb_internal::tellReactors(database, [&](BvDbDatabaseReactor& reactor) {
    reactor.objectOpenedForModify(database, &object);
  });
  change();
  BvDbDatabaseAccess::impl(*database).countModification(object);
  bvdb_internal::tellReactors(
      database, [&](BvDbDatabaseReactor& reactor) { reactor.objectModified(database, &object); });
}

void restoreState(BvDbObject& object, const Json::Value& state) {
  changeAsAWrite(object, [&] {
    // The filer works on a copy, so the recorded state stays as it was for later undos and redos.
    Json::Value fields = state;
    BvDbDwgFiler in(fields, bvdb_internal::sameIdMapping());
    static_cast<void>(object.dwgInFields(in));
  });
}

void restoreVisibility(BvDbObjectId id, BvDb::Visibility visibility) {
  BvDbEntity* entity = bvdb_internal::objectAs<BvDbEntity>(id);
  if (entity == nullptr)
    return;
  const BvDbInternalAccess access(*entity);
  changeAsAWrite(*entity, [&] { static_cast<void>(entity->setVisibility(visibility)); });
}

}  // namespace

// Groups nest by depth, and only the outermost one starts a group and gives it its name. When a
// second opens inside the first, depth_ goes to 2 and the inner name is dropped.
void BvDbUndoHistory::openGroup(const BvString& name) {
  if (depth_++ == 0)
    open_ = Group{name, {}, {}};
}

// Only the close that brings the depth to 0 files the group. A group without changes is dropped
// and leaves the redo list alone; any other clears it, since the undone groups no longer follow
// from the present state. The oldest groups then go until the limit holds: with a limit of 2 and
// three groups done, the first is dropped, and with a limit of 0 the new one goes too.
void BvDbUndoHistory::closeGroup(std::size_t limit) {
  if (depth_ == 0 || --depth_ > 0)
    return;
  Group closed = std::exchange(open_, Group());
  if (closed.changes.empty())
    return;
  closed.modified.clear();
  done_.push_back(std::move(closed));
  undone_.clear();
  while (done_.size() > limit)
    done_.pop_front();
}

void BvDbUndoHistory::recordAppended(const BvDbObject& object) {
  if (recording())
    open_.changes.push_back({ChangeKind::kAppended, object.objectId(), {}});
}

void BvDbUndoHistory::recordErased(const BvDbObject& object, bool erased) {
  if (recording())
    open_.changes.push_back(
        {erased ? ChangeKind::kErased : ChangeKind::kUnerased, object.objectId(), {}});
}

// Must run before the change, because it files the object's state at this moment as the one undo
// returns to. Only the first call for an object in a group records; for later ones insert finds
// the id present.
void BvDbUndoHistory::recordOpenedForModify(const BvDbObject& object) {
  if (!recording() || bvdb_internal::holdsOnlyChildren(object) ||
      !open_.modified.insert(object.objectId()).second)
    return;
  open_.changes.push_back({ChangeKind::kModified, object.objectId(),
                           std::make_unique<FiledStates>(FiledStates{filedState(object), {}})});
}

void BvDbUndoHistory::recordVisibilityChanged(const BvDbObject& entity, BvDb::Visibility before,
                                              BvDb::Visibility after) {
  if (recording() && !open_.modified.contains(entity.objectId()))
    open_.changes.push_back({ChangeKind::kVisibility, entity.objectId(), nullptr, before, after});
}

void BvDbUndoHistory::undoChange(Change& change) {
  switch (change.kind) {
    case ChangeKind::kAppended:
    // Undoing an append erases the object and keeps its id, so that redo can bring it back by
    // unerasing it.
    case ChangeKind::kUnerased: setErased(change.id, true); return;
    case ChangeKind::kErased: setErased(change.id, false); return;
    case ChangeKind::kVisibility: restoreVisibility(change.id, change.visibleBefore); return;
    case ChangeKind::kModified: break;
  }
  BvDbObject* object = bvdb_internal::objectOf(change.id);
  if (object == nullptr)
    return;
  const BvDbInternalAccess access(*object);
  // Filed at the first undo, just before the object is put back, and kept for later rounds, so
  // recording a change files the object only once.
  if (change.states->after.isNull())
    change.states->after = filedState(*object);
  restoreState(*object, change.states->before);
}

void BvDbUndoHistory::redoChange(const Change& change) {
  switch (change.kind) {
    case ChangeKind::kAppended:
    case ChangeKind::kUnerased: setErased(change.id, false); return;
    case ChangeKind::kErased: setErased(change.id, true); return;
    case ChangeKind::kVisibility: restoreVisibility(change.id, change.visibleAfter); return;
    case ChangeKind::kModified: break;
  }
  BvDbObject* object = bvdb_internal::objectOf(change.id);
  // The after state is still null when undo found no object to file.
  if (object == nullptr || change.states->after.isNull())
    return;
  const BvDbInternalAccess access(*object);
  restoreState(*object, change.states->after);
}

std::optional<BvString> BvDbUndoHistory::undo() {
  if (done_.empty())
    return std::nullopt;
  Group group = std::move(done_.back());
  done_.pop_back();
  {
    // Restoring erases and modifies objects, which would otherwise be recorded as new changes.
    const Suspension notRecorded(*this);
    // Backwards, so that each change is undone in the state it left behind: an object appended and
    // then modified gets its old fields back before it is erased.
    for (auto change = group.changes.rbegin(); change != group.changes.rend(); ++change)
      undoChange(*change);
  }
  undone_.push_back(std::move(group));
  return undone_.back().name;
}

std::optional<BvString> BvDbUndoHistory::redo() {
  if (undone_.empty())
    return std::nullopt;
  Group group = std::move(undone_.back());
  undone_.pop_back();
  {
    const Suspension notRecorded(*this);
    // In recorded order, so that an appended object is unerased before its later changes are put
    // back.
    for (const Change& change : group.changes)
      redoChange(change);
  }
  done_.push_back(std::move(group));
  return done_.back().name;
}

void BvDbUndoHistory::clear() {
  done_.clear();
  undone_.clear();
  // A group that is open stays open with its name and depth; only what it recorded so far is
  // dropped. Emptying modified lets the same objects be recorded afresh.
  open_.changes.clear();
  open_.modified.clear();
}

BvDbUndoHistory* bvdb_internal::undoHistoryOf(const BvDbObject& object) {
  BvDbDatabase* database = object.database();
  return database != nullptr ? BvDbDatabaseAccess::impl(*database).undoHistory.get() : nullptr;
}

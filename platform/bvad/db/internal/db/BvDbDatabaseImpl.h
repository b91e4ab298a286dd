// The inner state of a database.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbObject.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class BvDbUndoHistory;

struct BvDbDatabase::Impl {
  // The resident objects by handle value.
  std::map<std::uint64_t, std::unique_ptr<BvDbObject>> objects;
  // Ids handed out for handles that have no object.
  std::map<std::uint64_t, BvDbObjectId> reservedIds;
  std::uint64_t handseed = 1;
  int changeCount = 0;
  // The part of changeCount that changed objects of the host's own classes: the drawing
  // itself, not what a module keeps in it.
  int drawingChangeCount = 0;

  BvDbObjectId blockTable;
  BvDbObjectId layerTable;
  BvDbObjectId linetypeTable;
  BvDbObjectId textStyleTable;
  BvDbObjectId layoutDictionary;
  BvDbObjectId currentLayout;

  std::vector<BvDbDatabaseReactor*> reactors;
  BvString originalFileName;
  BvString fileName;
  BvDb::BvDbDwgVersion version = BvDb::kDwgCurrentVersion;
  double ltscale = 1.0;
  bool psltscale = true;
  bool lineWeightDisplay = false;
  BvString fingerprintGuid;
  BvString revisionGuid;
  // Read from a DXF and not saved in the host's format since.
  bool fromDxf = false;
  // Set while a document owns the database: whether that document is locked for write. Writes
  // to such a database need the lock; a database without a document (being read, a side
  // database) needs none.
  std::function<bool()> documentLockedForWrite;
  // Shared so that a scoped undo group outliving the database can tell it is gone.
  std::shared_ptr<BvDbUndoHistory> undoHistory;

  // Counts a change of that object: appended, erased or unerased.
  void countChange(const BvDbObject& changed);
  // Counts a modification of that object; one of a container (holdsOnlyChildren) is the
  // drawing's only through the child, which counts itself.
  void countModification(const BvDbObject& modified);
  bool isEmpty() const { return objects.empty(); }
  // Deletes every object and forgets every id (used by the destructor and a failed read).
  void clear();
};

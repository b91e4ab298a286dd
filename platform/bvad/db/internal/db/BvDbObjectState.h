// An object's state in its database: residence, owner and the opens not yet closed.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObject.h>
#include <bvad/BvDbObjectId.h>

#include <vector>

class BvDbDatabase;

class BvDbObjectState {
public:
  // Makes object resident in database under id and handle, owned by ownerId.
  static void makeResident(BvDbObject& object, BvDbDatabase& database, BvDbObjectId id,
                           BvDbHandle handle, BvDbObjectId ownerId) {
    object.database_ = &database;
    object.id_ = id;
    object.handle_ = handle;
    object.ownerId_ = ownerId;
  }
  static void setOwner(BvDbObject& object, BvDbObjectId ownerId) { object.ownerId_ = ownerId; }
  // The database deletes its own objects: ~BvDbObject does not report them.
  static void releaseByDatabase(BvDbObject& object) { object.releasedByDatabase_ = true; }

  // Records one more open of object in mode; the open rules are checked by the caller.
  static void recordOpen(BvDbObject& object, BvDb::OpenMode mode);
  // The modes of the opens not yet closed, the most recent last.
  static const std::vector<BvDb::OpenMode>& openModes(const BvDbObject& object) {
    return object.openModes_;
  }
};

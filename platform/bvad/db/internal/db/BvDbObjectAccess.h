// The database's access to the inner state of its objects.
#pragma once

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbObject.h>
#include <bvad/BvDbSymbolTable.h>

#include <memory>
#include <vector>

class BvDbDatabaseReactor;
class BvDbEntity;

class BvDbObjectAccess {
public:
  static BvDbDatabase::Impl& impl(BvDbDatabase& database) { return *database.impl_; }
  static const BvDbDatabase::Impl& impl(const BvDbDatabase& database) { return *database.impl_; }

  // The object of id without opening it; null when there is none.
  static BvDbObject* objectFor(BvDbObjectId id);
  // The live record named name (ignoring letter case) of the symbol table tableId, looked up
  // without opening the table; null when there is none.
  static BvDbObjectId recordNamed(BvDbObjectId tableId, const wchar_t* name);
  template <typename T>
  static T* objectAs(BvDbObjectId id) {
    BvDbObject* object = objectFor(id);
    return object != nullptr && object->isKindOf(T::desc()) ? static_cast<T*>(object) : nullptr;
  }

  // Makes object resident in database, owned by ownerId, under handle (the next handle of the
  // handle seed when null). Returns the new id.
  static BvDbObjectId adopt(BvDbDatabase& database, std::unique_ptr<BvDbObject> object,
                            BvDbObjectId ownerId, BvDbHandle handle = BvDbHandle());
  // Records one more open of object in mode; the open rules are checked by the caller.
  static void open(BvDbObject& object, BvDb::OpenMode mode);
  // The reactors of database, told in order; they may remove themselves while being told.
  template <typename Notify>
  static void tellReactors(const BvDbDatabase* database, Notify notify);

  // Files ids as their serial numbers: a copy filed so refers to the same objects as the
  // original (clones, the clipboard).
  static BvDbDwgFiler::IdMapping sameIdMapping();

  // Lets the host read and change object without opening it: to file, copy or check it.
  class InternalAccess {
  public:
    explicit InternalAccess(const BvDbObject& object) : object_(object) {
      object_.internalAccess_ = true;
    }
    ~InternalAccess() { object_.internalAccess_ = false; }
    InternalAccess(const InternalAccess&) = delete;
    InternalAccess& operator=(const InternalAccess&) = delete;

  private:
    const BvDbObject& object_;
  };

  static void releaseByDatabase(BvDbObject& object) { object.releasedByDatabase_ = true; }
  static void setOwner(BvDbObject& object, BvDbObjectId ownerId) { object.ownerId_ = ownerId; }
  static const std::vector<BvDb::OpenMode>& openModes(const BvDbObject& object) {
    return object.openModes_;
  }

  static std::vector<BvDbObjectId>& records(BvDbSymbolTable& table) { return table.records_; }
  static const std::vector<BvDbObjectId>& records(const BvDbSymbolTable& table) {
    return table.records_;
  }
  static std::vector<BvDbObjectId>& entities(BvDbBlockTableRecord& block) {
    return block.entities_;
  }
  static const std::vector<BvDbObjectId>& entities(const BvDbBlockTableRecord& block) {
    return block.entities_;
  }
  static void bindLayout(BvDbBlockTableRecord& block, BvDbLayout& layout, BvDbObjectId blockId,
                         BvDbObjectId layoutId, int tabOrder);
  static std::vector<std::pair<BvString, BvDbObjectId>>& entries(BvDbDictionary& dictionary) {
    return dictionary.entries_;
  }
  static const std::vector<std::pair<BvString, BvDbObjectId>>&
  entries(const BvDbDictionary& dictionary) {
    return dictionary.entries_;
  }
  static void setLayoutName(BvDbLayout& layout, const BvString& name) { layout.name_ = name; }
  static void setEntityDefaults(BvDbEntity& entity, BvDbDatabase& database);

  // The objects every drawing file needs: the tables, the layout dictionary, model space and
  // its layout, the current layout, a block record bound to a live layout, the layer "0" and
  // the linetype "ByLayer". Erasing them would leave a drawing that cannot be read back.
  static bool isEssential(const BvDbObject& object);
  // The records whose names the drawing file needs: model space, layer "0", linetype "ByLayer".
  static bool hasEssentialName(const BvDbObject& object);

  // Writes (open for write, append, erase) to a database that a document owns need that
  // document's write lock. False, after reporting a programming error that names the write and
  // the object, when the lock is not held.
  static bool mayWrite(const BvDbDatabase* database, const char* write, const BvDbObject& object);

  // Called by ~BvDbObject: a resident object deleted by its caller leaves the database.
  static void detachDeleted(BvDbObject& object);
};

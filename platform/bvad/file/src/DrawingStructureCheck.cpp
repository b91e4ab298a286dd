// The checks of a drawing's structure after it has been read.
#include "DrawingStructureCheck.h"

#include <bvad/BvDbBlockReference.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbBlockTableRecordAccess.h>
#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbDictionaryAccess.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbSymbolTableAccess.h>
#include <entities/BvDbBlockReferenceAccess.h>

#include "DrawingFileFormat.h"

#include <set>

namespace bvdb_file {
namespace {

// Walks the database from its four symbol tables and the layout dictionary down to entities and
// attributes, and stops at the first fault with a message that names the object by its handle. One
// checker object runs three passes in a fixed order over the same state: containment, layouts,
// then the default records. The containment pass comes first because the layout pass takes an
// object's owner as proof of where it is listed. Nothing in the database is changed, and the
// caller's error string is written only on a fault.
std::string handleText(BvDbHandle handle) { return bvToUtf8(handle.toString()); }

class StructureCheck {
public:
  StructureCheck(const BvDbDatabase& database, std::string& error)
      : database(database), state(BvDbDatabaseAccess::impl(database)), error_(error) {}

  // The && chain stops at the first failing pass, so error keeps that pass's message and later
  // passes can count on what earlier ones proved.
  bool run() { return checkContainment() && checkLayouts() && checkDefaults(); }

private:
  // Returns false so that a check can record its message and leave in one statement.
  bool fail(const std::string& message) {
    error_ = message;
    return false;
  }

  static std::string objectName(BvDbHandle handle) { return "object " + handleText(handle); }

  // A block reference lists the attributes it owns.
  template <typename List>
  static bool listAttributes(BvDbObjectId entityId, const List& list) {
    // An entity that is not a block reference gives null here and passes, so the caller can run
    // this on each entity without testing its kind first.
    const auto* reference = bvdb_internal::objectAs<BvDbBlockReference>(entityId);
    if (reference == nullptr)
      return true;
    const BvDbInternalAccess access(*reference);
    for (const BvDbObjectId attributeId : BvDbBlockReferenceAccess::listedAttributes(*reference))
      if (!list(entityId, attributeId))
        return false;
    return true;
  }

  // Every object but the roots is listed by exactly one container, which is its owner.
  bool checkContainment() {
    // One set serves the whole walk, so an object listed under two different containers is caught
    // as well as one listed twice in the same container. The last loop reads it to find objects
    // that no container listed.
    std::set<BvDbObjectId> listed;
    const auto list = [&](BvDbObjectId containerId, const BvDbObjectId& childId) {
      const BvDbObject& child = *bvdb_internal::objectOf(childId);
      // The insert reports false when the id is already there. That test comes before the owner
      // test, so a second listing is reported as such even when the second container is not the
      // owner.
      if (!listed.insert(childId).second)
        return fail(objectName(child.handle()) + " is listed twice");
      if (child.ownerId() != containerId)
        return fail(objectName(child.handle()) + ": its owner is not " +
                    objectName(bvdb_internal::objectOf(containerId)->handle()) +
                    ", which lists it");
      return true;
    };
    for (const BvDbObjectId tableId :
         {state.blockTable, state.layerTable, state.linetypeTable, state.textStyleTable}) {
      const auto& table = *bvdb_internal::objectAs<BvDbSymbolTable>(tableId);
      // The list starts empty for each table, so a layer and a linetype may share a name, but two
      // layers may not.
      std::vector<BvString> names;
      for (const BvDbObjectId recordId : BvDbSymbolTableAccess::records(table)) {
        if (!list(tableId, recordId))
          return false;
        const auto& record = *bvdb_internal::objectAs<BvDbSymbolTableRecord>(recordId);
        const BvDbInternalAccess access(record);
        for (const BvString& name : names)
          if (bvdbNamesEqual(name, record.getName()))
            return fail(objectName(record.handle()) + ": the name \"" + bvToUtf8(name) +
                        "\" is used twice");
        names.push_back(record.getName());
        // Only block table records hold entities. An entity is listed under its record and its
        // attributes under the entity, so an attribute's owner has to be the block reference and
        // not the block.
        if (const auto* block = BvDbBlockTableRecord::cast(&record))
          for (const BvDbObjectId entityId : BvDbBlockTableRecordAccess::entities(*block))
            if (!list(recordId, entityId) || !listAttributes(entityId, list))
              return false;
      }
    }
    auto& layouts = *bvdb_internal::objectAs<BvDbDictionary>(state.layoutDictionary);
    for (const auto& [name, layoutId] : BvDbDictionaryAccess::entries(layouts))
      if (!list(state.layoutDictionary, layoutId))
        return false;
    // The opposite direction: the walk above sees only what containers list, while this loop goes
    // through the stored objects and finds those it never reached.
    for (const auto& [handle, object] : state.objects) {
      // Being one of the five containers is not enough, as a root must also have a null owner. A
      // layer table with an owner set counts as an ordinary object and fails unless something
      // lists it.
      const bool isRoot =
          object->ownerId().isNull() &&
          (object->objectId() == state.blockTable || object->objectId() == state.layerTable ||
           object->objectId() == state.linetypeTable ||
           object->objectId() == state.textStyleTable ||
           object->objectId() == state.layoutDictionary);
      if (!isRoot && listed.count(object->objectId()) == 0)
        return fail(objectName(object->handle()) +
                    " is not listed by any table, block, dictionary or block reference");
    }
    return true;
  }

  // Layouts are named uniquely and bound both ways to block table records.
  bool checkLayouts() {
    const auto& layouts = *bvdb_internal::objectAs<BvDbDictionary>(state.layoutDictionary);
    std::vector<BvString> names;
    for (const auto& [entryName, layoutId] : BvDbDictionaryAccess::entries(layouts)) {
      const auto* layout = bvdb_internal::objectAs<BvDbLayout>(layoutId);
      if (layout == nullptr)
        return fail(objectName(layoutId.handle()) + " in the layouts is not a layout");
      const BvDbInternalAccess access(*layout);
      for (const BvString& name : names)
        if (bvdbNamesEqual(name, layout->getName()))
          return fail(objectName(layout->handle()) + ": the layout name \"" + bvToUtf8(name) +
                      "\" is used twice");
      names.push_back(layout->getName());
      // The dictionary key is compared by != and not by bvdbNamesEqual, which the duplicate test
      // above uses.
      if (entryName != layout->getName())
        return fail(objectName(layout->handle()) + ": the layouts list it as \"" +
                    bvToUtf8(entryName) + "\", not by its name \"" + bvToUtf8(layout->getName()) +
                    "\"");
      // Null when the layout's id leads to no object of this type, which is reported as having no
      // block table record.
      const auto* block =
          bvdb_internal::objectAs<BvDbBlockTableRecord>(layout->getBlockTableRecordId());
      if (block == nullptr)
        return fail(objectName(layout->handle()) + ": the layout has no block table record");
      const BvDbInternalAccess blockAccess(*block);
      // The way back from block to layout. If two layouts name the same block, the block can name
      // only one of them, so the other fails here.
      if (block->getLayoutId() != layoutId)
        return fail(objectName(layout->handle()) + ": its block table record " +
                    handleText(block->handle()) + " does not name it as its layout");
    }
    // The loop above starts from layouts and misses a block that wrongly claims one. If blocks B
    // and C both name layout L and L names B, L passes above and C fails here.
    for (const BvDbObjectId recordId : BvDbSymbolTableAccess::records(
             *bvdb_internal::objectAs<BvDbSymbolTable>(state.blockTable))) {
      const auto& block = *bvdb_internal::objectAs<BvDbBlockTableRecord>(recordId);
      const BvDbInternalAccess access(block);
      const auto* layout = bvdb_internal::objectAs<BvDbLayout>(block.getLayoutId());
      // A block whose id leads to no layout is accepted, since not each block needs one.
      if (layout == nullptr)
        continue;
      const BvDbInternalAccess layoutAccess(*layout);
      if (layout->getBlockTableRecordId() != recordId ||
          layout->ownerId() != state.layoutDictionary)
        return fail(objectName(block.handle()) + ": its layout " + handleText(layout->handle()) +
                    " is not a layout of this block");
    }
    // Testing the owner is enough to tell membership, because checkContainment has shown that an
    // object is listed by the container that owns it.
    if (bvdb_internal::objectOf(state.currentLayout)->ownerId() != state.layoutDictionary)
      return fail(std::string("member '") + kCurrentLayout +
                  "' names a layout that is not in the layouts");
    return true;
  }

  // The records every drawing has and new entities fall back on.
  bool checkDefaults() {
    if (modelSpaceId().isNull())
      return fail(std::string("the block table has no \"") + bvToUtf8(kBvDbModelSpace) + "\"");
    if (database.layerZeroId().isNull())
      return fail("the layer table has no layer \"0\"");
    if (database.byLayerLinetypeId().isNull())
      return fail(std::string("the linetype table has no \"") + bvToUtf8(kBvDbByLayer) + "\"");
    return true;
  }

  // Turns the look-up's status into a null id when the record is not found, so checkDefaults can
  // test it like the two ids the database gives directly.
  BvDbObjectId modelSpaceId() const {
    const auto& table = *bvdb_internal::objectAs<BvDbBlockTable>(state.blockTable);
    const BvDbInternalAccess access(table);
    BvDbObjectId id;
    return table.getAt(kBvDbModelSpace, id) == Bvad::eOk ? id : BvDbObjectId();
  }

  const BvDbDatabase& database;
  const BvDbDatabase::Impl& state;
  // The caller's string, held by reference, so a checker must not outlive the call that made it.
  std::string& error_;
};

}  // namespace

bool checkDrawingStructure(const BvDbDatabase& database, std::string& error) {
  return StructureCheck(database, error).run();
}

}  // namespace bvdb_file

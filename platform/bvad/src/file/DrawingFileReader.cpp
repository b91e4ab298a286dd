// Building a database from the parsed JSON of a drawing file.
#include "file/DrawingFileReader.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include "db/BvDbObjectAccess.h"
#include "entities/BvDbProxyEntity.h"
#include "file/DrawingFileFormat.h"

#include <map>
#include <optional>
#include <set>

namespace bvdb_file {
namespace {

// Turns the parsed JSON of a drawing into database objects in fixed passes and stops at the first
// rule the drawing breaks. Builder first creates an object for each record, so that every handle
// has an id, and only then reads owners and fields, which may point to records further down. After
// that it finds the root tables and checks who lists whom, the layouts and the required records.
// The passes write straight into the database's own state, so after a failure the caller has to
// clear it.
std::optional<BvDbHandle> handleOf(const Json::Value& value) {
  if (!value.isString())
    return std::nullopt;
  return BvDbHandle::fromText(bvFromUtf8(value.asString()));
}

std::string handleText(BvDbHandle handle) { return bvToUtf8(handle.toString()); }

// Serves a single build; it keeps references to the database and the error text, so both must
// outlive it.
class Builder {
public:
  Builder(BvDbDatabase& database, std::string& error)
      : database_(database), state_(BvDbObjectAccess::impl(database)), error_(error) {}

  // The order matters: readObjects relies on the handles createObjects checked, and the checks use
  // the tables without null tests because readRoots has proved their classes. A step that returns
  // false keeps the later ones from running.
  bool build(Json::Value& root) {
    return readHeader(root) && createObjects(root[kObjects]) && readObjects(root[kObjects]) && readRoots(root) &&
           checkContainment() && checkLayouts() && checkDefaults() && giveEntitiesDefaults();
  }

private:
  // Returns false so that a check can report and leave in one statement.
  bool fail(const std::string& message) {
    error_ = message;
    return false;
  }

  static std::string objectName(BvDbHandle handle) { return "object " + handleText(handle); }

  bool readHeader(const Json::Value& root) {
    // Must come first, since looking up a member by name is an error on a JSON array, number or
    // string.
    if (!root.isObject())
      return fail("the content is not a JSON object");
    // A missing member reads as JSON null here, so it fails the type test just as a member of the
    // wrong type does.
    const Json::Value& format = root[kFormat];
    if (!format.isString() || format.asString() != kFormatName)
      return fail(std::string("member '") + kFormat + "' is not \"" + kFormatName + "\": not a drawing file");
    const Json::Value& formatVersion = root[kFormatVersion];
    if (!formatVersion.isInt() || formatVersion.asInt() != kFormatVersionValue)
      return fail(std::string("member '") + kFormatVersion + "' is not " + std::to_string(kFormatVersionValue));
    const Json::Value& version = root[kVersion];
    if (!version.isInt() || version.asInt() < 1)
      return fail(std::string("member '") + kVersion + "' is not a file version");
    if (version.asInt() > BvDb::kDwgCurrentVersion)
      return fail("the file version " + std::to_string(version.asInt()) + " is newer than this host's (" +
                  std::to_string(BvDb::kDwgCurrentVersion) + ")");
    const std::optional<BvDbHandle> handseed = handleOf(root[kHandseed]);
    if (!handseed || handseed->isNull())
      return fail(std::string("member '") + kHandseed + "' is not a handle");
    if (!root[kObjects].isArray())
      return fail(std::string("member '") + kObjects + "' is not an array");
    // Nothing is stored until the whole header has passed. The seed waits in handseed_ until the
    // objects are created.
    state_.version = static_cast<BvDb::BvDbDwgVersion>(version.asInt());
    handseed_ = handseed->value();
    return true;
  }

  bool createObjects(const Json::Value& objects) {
    for (Json::ArrayIndex i = 0; i < objects.size(); ++i) {
      const Json::Value& record = objects[i];
      const std::string where = "object #" + std::to_string(i + 1);
      if (!record.isObject())
        return fail(where + " is not a JSON object");
      const std::optional<BvDbHandle> handle = handleOf(record[kHandle]);
      if (!handle || handle->isNull())
        return fail(where + ": member '" + kHandle + "' is not a handle");
      // The seed itself must stay unused: with a seed of 32, handle 31 is accepted and 32 refused.
      if (handle->value() >= handseed_)
        return fail(objectName(*handle) + ": its handle is not below the handle seed " +
                    handleText(BvDbHandle(handseed_)));
      if (state_.objects.count(handle->value()) != 0)
        return fail(objectName(*handle) + ": the handle is used twice");
      // Only the form is checked, because the owner may be a later record; readObjects finds the
      // object. A null handle passes, as the root objects have no owner.
      if (!handleOf(record[kOwner]))
        return fail(objectName(*handle) + ": member '" + kOwner + "' is not a handle");
      if (!record[kFields].isObject())
        return fail(objectName(*handle) + ": member '" + kFields + "' is not a JSON object");
      const Json::Value& className = record[kClass];
      if (!className.isString() || className.asString().empty())
        return fail(objectName(*handle) + ": member '" + kClass + "' is not a class name");
      std::unique_ptr<BvDbObject> object = createObject(className.asString(), record[kFields]);
      if (object == nullptr)
        return fail(objectName(*handle) + ": objects of class " + className.asString() + " cannot be created");
      // The database takes over the object. The owner is left null until readObjects can resolve
      // it.
      BvDbObjectAccess::adopt(database_, std::move(object), {}, *handle);
    }
    state_.handseed = handseed_;
    return true;
  }

  // An instance of a loaded class, a proxy for a class that is not loaded, or null.
  static std::unique_ptr<BvDbObject> createObject(const std::string& className, const Json::Value& fields) {
    const BvRxClass* runtimeClass = bvrxFindBvRxClass(bvFromUtf8(className).c_str());
    // The proxy is handed the class name and the raw fields right away, which is why readObjects
    // does not read fields for it.
    if (runtimeClass == nullptr)
      return std::make_unique<BvDbProxyEntity>(className, fields);
    // Held by a smart pointer before the class test, so that an instance that is not a database
    // object is deleted on the way out.
    std::unique_ptr<BvRxObject> created(runtimeClass->create());
    if (BvDbObject::cast(created.get()) == nullptr)
      return nullptr;
    return std::unique_ptr<BvDbObject>(static_cast<BvDbObject*>(created.release()));
  }

  // The filer's translation between ids and JSON. Reading needs only the second function, so the
  // first returns an empty value. A null handle succeeds with the null id, while a handle no
  // record has is an error. The function captures this and must not outlive the Builder.
  BvDbDwgFiler::IdMapping mapping() const {
    return {[](BvDbObjectId) { return Json::Value(); },
            [this](const Json::Value& value, BvDbObjectId& id) {
              const std::optional<BvDbHandle> handle = handleOf(value);
              if (!handle)
                return false;
              id = BvDbObjectId();
              return handle->isNull() || idOf(*handle, id);
            }};
  }

  // Leaves id untouched when no object has the handle.
  bool idOf(BvDbHandle handle, BvDbObjectId& id) const {
    const auto found = state_.objects.find(handle.value());
    if (found == state_.objects.end())
      return false;
    id = found->second->objectId();
    return true;
  }

  bool readObjects(Json::Value& objects) {
    const BvDbDwgFiler::IdMapping ids = mapping();
    for (Json::Value& record : objects) {
      // Neither the dereference nor at() needs a test: createObjects went through the same array
      // and refused any record without a usable handle.
      const BvDbHandle handle = *handleOf(record[kHandle]);
      BvDbObject& object = *state_.objects.at(handle.value());
      BvDbObjectId ownerId;
      if (!ids.fromJson(record[kOwner], ownerId))
        return fail(objectName(handle) + ": its owner " + record[kOwner].asString() + " is not an object of the drawing");
      // Set before the proxy test, since proxies need their owner for checkContainment too.
      BvDbObjectAccess::setOwner(object, ownerId);
      if (dynamic_cast<BvDbProxyEntity*>(&object) != nullptr)
        continue;
      BvDbDwgFiler filer(record[kFields], ids);
      const BvDbObjectAccess::InternalAccess access(object);
      // Either side can report the failure: the object through its return value, the filer through
      // its status. The filer's own text is preferred for the message when it has one.
      if (object.dwgInFields(filer) != Bvad::eOk || filer.status() != Bvad::eOk)
        return fail(objectName(handle) + " (" + bvToUtf8(object.isA()->name()) + "): " +
                    (filer.error().empty() ? std::string("its fields cannot be read") : filer.error()));
    }
    return true;
  }

  // T is the class the member has to name. The id is written only on success; a missing member
  // fails like a handle that is not in the drawing.
  template <typename T>
  bool readRoot(const Json::Value& root, const char* member, BvDbObjectId& id) {
    BvDbObjectId found;
    if (!mapping().fromJson(root[member], found) || BvDbObjectAccess::objectAs<T>(found) == nullptr)
      return fail(std::string("member '") + member + "' does not name an object of class " +
                  bvToUtf8(T::desc()->name()));
    id = found;
    return true;
  }

  bool readRoots(const Json::Value& root) {
    return readRoot<BvDbBlockTable>(root, kBlockTable, state_.blockTable) &&
           readRoot<BvDbLayerTable>(root, kLayerTable, state_.layerTable) &&
           readRoot<BvDbLinetypeTable>(root, kLinetypeTable, state_.linetypeTable) &&
           readRoot<BvDbTextStyleTable>(root, kTextStyleTable, state_.textStyleTable) &&
           readRoot<BvDbDictionary>(root, kLayouts, state_.layoutDictionary) &&
           readRoot<BvDbLayout>(root, kCurrentLayout, state_.currentLayout);
  }

  // Every object but the roots is listed by exactly one container, which is its owner.
  bool checkContainment() {
    // Shared by all containers, so an object listed by two of them is caught as well as one listed
    // twice by the same one.
    std::set<BvDbObjectId> listed;
    const auto list = [&](BvDbObjectId containerId, const BvDbObjectId& childId) {
      const BvDbObject& child = *BvDbObjectAccess::objectFor(childId);
      if (!listed.insert(childId).second)
        return fail(objectName(child.handle()) + " is listed twice");
      // The relation is stored twice, in the container's list and in the child's owner, and the
      // two must agree.
      if (child.ownerId() != containerId)
        return fail(objectName(child.handle()) + ": its owner is not " +
                    objectName(BvDbObjectAccess::objectFor(containerId)->handle()) + ", which lists it");
      return true;
    };
    for (const BvDbObjectId tableId : {state_.blockTable, state_.layerTable, state_.linetypeTable, state_.textStyleTable}) {
      const auto& table = *BvDbObjectAccess::objectAs<BvDbSymbolTable>(tableId);
      // Started afresh for each table: a layer and a linetype may share a name, two layers may
      // not.
      std::vector<BvString> names;
      for (const BvDbObjectId recordId : BvDbObjectAccess::records(table)) {
        if (!list(tableId, recordId))
          return false;
        const auto& record = *BvDbObjectAccess::objectAs<BvDbSymbolTableRecord>(recordId);
        const BvDbObjectAccess::InternalAccess access(record);
        // Compares with each earlier name through bvdbNamesEqual, so the work grows with the
        // square of the count: 4 records take 6 comparisons.
        for (const BvString& name : names)
          if (bvdbNamesEqual(name, record.getName()))
            return fail(objectName(record.handle()) + ": the name \"" + bvToUtf8(name) + "\" is used twice");
        names.push_back(record.getName());
        // Only block table records contain entities; for records of the other tables the cast
        // gives null.
        if (const auto* block = BvDbBlockTableRecord::cast(&record))
          for (const BvDbObjectId entityId : BvDbObjectAccess::entities(*block))
            if (!list(recordId, entityId))
              return false;
      }
    }
    auto& layouts = *BvDbObjectAccess::objectAs<BvDbDictionary>(state_.layoutDictionary);
    for (const auto& [name, layoutId] : BvDbObjectAccess::entries(layouts))
      if (!list(state_.layoutDictionary, layoutId))
        return false;
    // The other direction: after walking the containers, this finds objects that none of them
    // listed.
    for (const auto& [handle, object] : state_.objects) {
      // Being a table is not enough. A second layer table without an owner is not the one the root
      // names, so it counts as unlisted and is refused. The current layout is left out because the
      // layout dictionary has to list it.
      const bool isRoot = object->ownerId().isNull() &&
                          (object->objectId() == state_.blockTable || object->objectId() == state_.layerTable ||
                           object->objectId() == state_.linetypeTable || object->objectId() == state_.textStyleTable ||
                           object->objectId() == state_.layoutDictionary);
      if (!isRoot && listed.count(object->objectId()) == 0)
        return fail(objectName(object->handle()) + " is not listed by any table, block or dictionary");
    }
    return true;
  }

  // Layouts are named uniquely and bound both ways to block table records.
  bool checkLayouts() {
    auto& layouts = *BvDbObjectAccess::objectAs<BvDbDictionary>(state_.layoutDictionary);
    std::vector<BvString> names;
    for (auto& [entryName, layoutId] : BvDbObjectAccess::entries(layouts)) {
      const auto* layout = BvDbObjectAccess::objectAs<BvDbLayout>(layoutId);
      // The dictionary can list an object of another class; so far only the dictionary itself and
      // the current layout had their classes checked.
      if (layout == nullptr)
        return fail(objectName(layoutId.handle()) + " in the layouts is not a layout");
      const BvDbObjectAccess::InternalAccess access(*layout);
      for (const BvString& name : names)
        if (bvdbNamesEqual(name, layout->getName()))
          return fail(objectName(layout->handle()) + ": the layout name \"" + bvToUtf8(name) + "\" is used twice");
      names.push_back(layout->getName());
      // The layout's own name wins: the entry is a reference into the dictionary, so a differing
      // name stored there is replaced.
      entryName = layout->getName();
      const auto* block = BvDbObjectAccess::objectAs<BvDbBlockTableRecord>(layout->getBlockTableRecordId());
      if (block == nullptr)
        return fail(objectName(layout->handle()) + ": the layout has no block table record");
      const BvDbObjectAccess::InternalAccess blockAccess(*block);
      // Follows the link there and back: if layout A names block X but X names layout B, the
      // drawing is refused.
      if (block->getLayoutId() != layoutId)
        return fail(objectName(layout->handle()) + ": its block table record " + handleText(block->handle()) +
                    " does not name it as its layout");
    }
    // The first loop sees only blocks that some layout names. This one starts from the blocks and
    // catches a block that claims a layout belonging to another block.
    for (const BvDbObjectId recordId :
         BvDbObjectAccess::records(*BvDbObjectAccess::objectAs<BvDbSymbolTable>(state_.blockTable))) {
      const auto& block = *BvDbObjectAccess::objectAs<BvDbBlockTableRecord>(recordId);
      const BvDbObjectAccess::InternalAccess access(block);
      const auto* layout = BvDbObjectAccess::objectAs<BvDbLayout>(block.getLayoutId());
      // A block without a layout is allowed.
      if (layout == nullptr)
        continue;
      const BvDbObjectAccess::InternalAccess layoutAccess(*layout);
      if (layout->getBlockTableRecordId() != recordId || layout->ownerId() != state_.layoutDictionary)
        return fail(objectName(block.handle()) + ": its layout " + handleText(layout->handle()) +
                    " is not a layout of this block");
    }
    // readRoots proved only the class. Comparing the owner is enough here, because
    // checkContainment has shown that an owner lists its objects.
    if (BvDbObjectAccess::objectFor(state_.currentLayout)->ownerId() != state_.layoutDictionary)
      return fail(std::string("member '") + kCurrentLayout + "' names a layout that is not in the layouts");
    return true;
  }

  // The records every drawing has and new entities fall back on.
  bool checkDefaults() {
    // Model space is required; a missing paper space is not an error here.
    if (modelSpaceId().isNull())
      return fail(std::string("the block table has no \"") + bvToUtf8(kBvDbModelSpace) + "\"");
    if (database_.layerZeroId().isNull())
      return fail("the layer table has no layer \"0\"");
    if (database_.byLayerLinetypeId().isNull())
      return fail(std::string("the linetype table has no \"") + bvToUtf8(kBvDbByLayer) + "\"");
    return true;
  }

  BvDbObjectId modelSpaceId() const {
    const auto& table = *BvDbObjectAccess::objectAs<BvDbBlockTable>(state_.blockTable);
    const BvDbObjectAccess::InternalAccess access(table);
    BvDbObjectId id;
    return table.getAt(kBvDbModelSpace, id) == Bvad::eOk ? id : BvDbObjectId();
  }

  // Entities written without a layer or linetype get the defaults.
  bool giveEntitiesDefaults() {
    // Proxies are passed over, since their fields were kept as raw JSON and not read into an
    // entity.
    for (auto& [handle, object] : state_.objects)
      if (auto* entity = BvDbEntity::cast(object.get()); entity != nullptr && BvDbProxyEntity::cast(entity) == nullptr)
        BvDbObjectAccess::setEntityDefaults(*entity, database_);
    // There is nothing to fail; the result only lets this step stand in build's chain.
    return true;
  }

  BvDbDatabase& database_;
  // The database's internal data, written directly by the passes.
  BvDbDatabase::Impl& state_;
  std::string& error_;
  // The handle seed from the header, the upper bound for the handles createObjects accepts.
  std::uint64_t handseed_ = 0;
};

}  // namespace

bool buildDatabase(BvDbDatabase& database, Json::Value& root, std::string& error) {
  return Builder(database, error).build(root);
}

}  // namespace bvdb_file

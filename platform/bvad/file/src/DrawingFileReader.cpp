// Building a database from the parsed JSON of a drawing file.
#include "DrawingFileReader.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbAdopt.h>
#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbEntityDefaults.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbObjectState.h>
#include <entities/BvDbProxyEntity.h>

#include "DrawingFileFormat.h"
#include "DrawingGuid.h"
#include "DrawingStructureCheck.h"

#include <cmath>
#include <optional>
#include <utility>

namespace bvdb_file {
namespace {

// Fills an empty database from the JSON of a drawing in fixed stages, stopping at the first
// failure with the reason in a shared error text. The header gives the settings and the handle
// seed. One pass over the records then creates the objects under their handles, and a second sets
// owners and reads fields, so a record may refer to one further down the array. Last, the tables
// and layouts are found, the structure is checked and entities get their defaults.
std::optional<BvDbHandle> handleOf(const Json::Value& value) {
  if (!value.isString())
    return std::nullopt;
  return BvDbHandle::fromText(bvFromUtf8(value.asString()));
}

std::string handleText(BvDbHandle handle) { return bvToUtf8(handle.toString()); }

// Serves one build: it keeps references to the caller's database and error text, which must
// outlive it.
class Builder {
public:
  Builder(BvDbDatabase& database, std::string& error)
      : database_(database), state_(BvDbDatabaseAccess::impl(database)), error_(error) {}

  // The order matters, and && stops at the first failure. readHeader makes sure the objects are an
  // array, createObjects checks what readObjects then uses unchecked, and readRoots can only find
  // objects that exist.
  bool build(Json::Value& root) {
    return readHeader(root) && createObjects(root[kObjects]) && readObjects(root[kObjects]) &&
           readRoots(root) && checkDrawingStructure(database_, error_) && giveEntitiesDefaults();
  }

private:
  // Returns false so that a check can report and leave in one statement.
  bool fail(const std::string& message) {
    error_ = message;
    return false;
  }

  static std::string objectName(BvDbHandle handle) { return "object " + handleText(handle); }

  // Missing members read as null from the const root, so the type checks also catch absence.
  // Settings go into the database as they are read, which is one reason the caller must clear it
  // after a failure.
  bool readHeader(const Json::Value& root) {
    if (!root.isObject())
      return fail("the content is not a JSON object");
    const Json::Value& format = root[kFormat];
    if (!format.isString() || format.asString() != kFormatName)
      return fail(std::string("member '") + kFormat + "' is not \"" + kFormatName +
                  "\": not a drawing file");
    const Json::Value& formatVersion = root[kFormatVersion];
    if (!formatVersion.isInt() || formatVersion.asInt() != kFormatVersionValue)
      return fail(std::string("member '") + kFormatVersion + "' is not " +
                  std::to_string(kFormatVersionValue));
    const Json::Value& version = root[kVersion];
    if (!version.isInt() || version.asInt() < 1)
      return fail(std::string("member '") + kVersion + "' is not a file version");
    if (version.asInt() > BvDb::kDwgCurrentVersion)
      return fail("the file version " + std::to_string(version.asInt()) +
                  " is newer than this host's (" + std::to_string(BvDb::kDwgCurrentVersion) + ")");
    // The null handle is refused as a seed, since handles in the file have to be below it.
    const std::optional<BvDbHandle> handseed = handleOf(root[kHandseed]);
    if (!handseed || handseed->isNull())
      return fail(std::string("member '") + kHandseed + "' is not a handle");
    if (!root[kObjects].isArray())
      return fail(std::string("member '") + kObjects + "' is not an array");
    // An absent optional member leaves the database's value as it was.
    if (root.isMember(kLtscale)) {
      const Json::Value& ltscale = root[kLtscale];
      // JsonCpp's isDouble also accepts integers, so 2 is as good as 2.0; zero, negative and
      // infinite values are refused.
      if (!ltscale.isDouble() || !std::isfinite(ltscale.asDouble()) || !(ltscale.asDouble() > 0.0))
        return fail(std::string("member '") + kLtscale + "' is not a positive number");
      state_.ltscale = ltscale.asDouble();
    }
    if (root.isMember(kPsltscale)) {
      if (!root[kPsltscale].isBool())
        return fail(std::string("member '") + kPsltscale + "' is not a boolean");
      state_.psltscale = root[kPsltscale].asBool();
    }
    if (root.isMember(kLineWeightDisplay)) {
      if (!root[kLineWeightDisplay].isBool())
        return fail(std::string("member '") + kLineWeightDisplay + "' is not a boolean");
      state_.lineWeightDisplay = root[kLineWeightDisplay].asBool();
    }
    // Both GUIDs get the same treatment: absent is allowed, but text that normalizedGuid does not
    // accept fails the whole read.
    for (const auto& [member, guid] : {std::pair(kFingerprint, &state_.fingerprintGuid),
                                       std::pair(kRevision, &state_.revisionGuid)}) {
      if (!root.isMember(member))
        continue;
      const std::optional<std::string> read =
          root[member].isString() ? normalizedGuid(root[member].asString()) : std::nullopt;
      if (!read)
        return fail(std::string("member '") + member + "' is not a GUID");
      *guid = bvFromUtf8(*read);
    }
    // The cast follows the range check above, from 1 to kDwgCurrentVersion.
    state_.version = static_cast<BvDb::BvDbDwgVersion>(version.asInt());
    handseed_ = handseed->value();
    return true;
  }

  // The records in turn (an index would look each up in the array's map).
  bool createObjects(const Json::Value& objects) {
    std::size_t number = 0;
    for (const Json::Value& record : objects) {
      // Counts from 1 and names the record in messages until its handle is known.
      ++number;
      const auto where = [number] { return "object #" + std::to_string(number); };
      if (!record.isObject())
        return fail(where() + " is not a JSON object");
      const std::optional<BvDbHandle> handle = handleOf(record[kHandle]);
      if (!handle || handle->isNull())
        return fail(where() + ": member '" + kHandle + "' is not a handle");
      // Keeps the seed above every handle in use: with a seed of 42, handle 41 passes and 42 is
      // refused.
      if (handle->value() >= handseed_)
        return fail(objectName(*handle) + ": its handle is not below the handle seed " +
                    handleText(BvDbHandle(handseed_)));
      if (state_.objects.count(handle->value()) != 0)
        return fail(objectName(*handle) + ": the handle is used twice");
      // Only the form is checked here. Whether the owner exists is left to readObjects, as its
      // record may come later in the array.
      if (!handleOf(record[kOwner]))
        return fail(objectName(*handle) + ": member '" + kOwner + "' is not a handle");
      if (!record[kFields].isObject())
        return fail(objectName(*handle) + ": member '" + kFields + "' is not a JSON object");
      const Json::Value& className = record[kClass];
      if (!className.isString() || className.asString().empty())
        return fail(objectName(*handle) + ": member '" + kClass + "' is not a class name");
      std::unique_ptr<BvDbObject> object = createObject(className.asString(), record[kFields]);
      if (object == nullptr)
        return fail(objectName(*handle) + ": objects of class " + className.asString() +
                    " cannot be created");
      // From here on the object can be found by its handle in state_.objects, which the test for
      // duplicates and the second pass rely on.
      bvdb_internal::adopt(database_, std::move(object), {}, *handle);
    }
    state_.handseed = handseed_;
    return true;
  }

  // An instance of a loaded class, a proxy for a class that is not loaded, or null.
  static std::unique_ptr<BvDbObject> createObject(const std::string& className,
                                                  const Json::Value& fields) {
    const BvRxClass* runtimeClass = bvrxFindBvRxClass(bvFromUtf8(className).c_str());
    // The proxy keeps the class name and the raw fields, so the writer can put them back
    // unchanged.
    if (runtimeClass == nullptr)
      return std::make_unique<BvDbProxyEntity>(className, fields);
    // The pointer owns the new instance until its type is known; one that is no BvDbObject is
    // deleted on return.
    std::unique_ptr<BvRxObject> created(runtimeClass->create());
    if (BvDbObject::cast(created.get()) == nullptr)
      return nullptr;
    return std::unique_ptr<BvDbObject>(static_cast<BvDbObject*>(created.release()));
  }

  // Only the direction from JSON to id is used when reading. The null handle succeeds and gives a
  // null id, while a handle without an object fails. The lambda holds this, so the mapping must
  // not outlive the Builder.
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
      // Neither the dereference nor at() below can fail, as createObjects accepted this handle and
      // stored an object under it.
      const BvDbHandle handle = *handleOf(record[kHandle]);
      BvDbObject& object = *state_.objects.at(handle.value());
      BvDbObjectId ownerId;
      // A null owner is accepted; one that names no object fails the read.
      if (!ids.fromJson(record[kOwner], ownerId))
        return fail(objectName(handle) + ": its owner " + record[kOwner].asString() +
                    " is not an object of the drawing");
      BvDbObjectState::setOwner(object, ownerId);
      // A proxy received its fields when it was created, so there is nothing to file in.
      if (dynamic_cast<BvDbProxyEntity*>(&object) == nullptr) {
        BvDbDwgFiler filer(record[kFields], ids);
        const BvDbInternalAccess access(object);
        // A failure may show in the class's own result or only in the filer's status, so both are
        // tested.
        if (object.dwgInFields(filer) != Bvad::eOk || filer.status() != Bvad::eOk)
          return fail(
              objectName(handle) + " (" + bvToUtf8(object.isA()->name()) + "): " +
              (filer.error().empty() ? std::string("its fields cannot be read") : filer.error()));
      }
      // The object holds all it needs: the record's memory goes back to the allocator for the
      // objects still to be read, rather than piling up to be freed at the end.
      record = Json::Value();
    }
    return true;
  }

  template <typename T>
  bool readRoot(const Json::Value& root, const char* member, BvDbObjectId& id) {
    // Resolved into a local first, so the database's id changes only when the object exists and
    // has the class T.
    BvDbObjectId found;
    if (!mapping().fromJson(root[member], found) || bvdb_internal::objectAs<T>(found) == nullptr)
      return fail(std::string("member '") + member + "' does not name an object of class " +
                  bvToUtf8(T::desc()->name()));
    id = found;
    return true;
  }

  // Each member must name an object of its own class, so a layer table's handle under the block
  // table member is refused.
  bool readRoots(const Json::Value& root) {
    return readRoot<BvDbBlockTable>(root, kBlockTable, state_.blockTable) &&
           readRoot<BvDbLayerTable>(root, kLayerTable, state_.layerTable) &&
           readRoot<BvDbLinetypeTable>(root, kLinetypeTable, state_.linetypeTable) &&
           readRoot<BvDbTextStyleTable>(root, kTextStyleTable, state_.textStyleTable) &&
           readRoot<BvDbDictionary>(root, kLayouts, state_.layoutDictionary) &&
           readRoot<BvDbLayout>(root, kCurrentLayout, state_.currentLayout);
  }

  // Entities written without a layer or linetype get the defaults.
  bool giveEntitiesDefaults() {
    // Proxies are passed over; they are written back from their stored fields.
    for (auto& [handle, object] : state_.objects)
      if (auto* entity = BvDbEntity::cast(object.get());
          entity != nullptr && BvDbProxyEntity::cast(entity) == nullptr)
        bvdb_internal::setEntityDefaults(*entity, database_);
    // Cannot fail; the result lets it close the chain in build.
    return true;
  }

  BvDbDatabase& database_;
  // The inside of database_, not a copy: what is written here is the caller's database.
  BvDbDatabase::Impl& state_;
  std::string& error_;
  // Exclusive upper bound for the handles in the file. Set by readHeader, so createObjects must
  // not run before it.
  std::uint64_t handseed_ = 0;
};

}  // namespace

// On failure the text in error comes from the stage that stopped.
bool buildDatabase(BvDbDatabase& database, Json::Value& root, std::string& error) {
  return Builder(database, error).build(root);
}

}  // namespace bvdb_file

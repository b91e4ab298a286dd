// Writing a database to a drawing file.
#include <bvad/BvDbBlockReference.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbBlockTableRecordAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbDictionaryAccess.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbSymbolTableAccess.h>
#include <entities/BvDbProxyEntity.h>

#include "AtomicFileWrite.h"
#include "DrawingFileFormat.h"
#include "DrawingGuid.h"

#include <json/writer.h>

#include <unordered_set>

namespace {

using namespace bvdb_file;

// Turns a database into the JSON text of a drawing file. It first collects the live objects, then
// fixes the set of their ids, and only then makes the records, because each reference is written
// as a handle or as null depending on that set. The whole text is built in memory before
// writeFileAtomically gets it, and the database's own name and identity change only after that
// succeeds.
std::string handleText(BvDbHandle handle) { return bvToUtf8(handle.toString()); }

// The objects to write, containers before their contents; erased objects and the contents of
// erased containers are left out.
std::vector<const BvDbObject*> objectsToWrite(const BvDbDatabase& database) {
  std::vector<const BvDbObject*> objects;
  // Returns null for an erased or missing object, so the callers below skip its contents as well.
  const auto addLive = [&objects](BvDbObjectId id) -> const BvDbObject* {
    const BvDbObject* object = bvdb_internal::objectOf(id);
    if (object == nullptr || object->isErased())
      return nullptr;
    objects.push_back(object);
    return object;
  };
  // Within each table a record follows its table, an entity its block and an attribute its block
  // reference. An erased block thus takes its entities and their attributes with it.
  for (const BvDbObjectId tableId : {database.blockTableId(), database.layerTableId(),
                                     database.linetypeTableId(), database.textStyleTableId()}) {
    const auto* table = BvDbSymbolTable::cast(addLive(tableId));
    if (table == nullptr)
      continue;
    for (const BvDbObjectId recordId : BvDbSymbolTableAccess::records(*table)) {
      // Only block records have entities to follow; for layers, linetypes and text styles the cast
      // gives null and the record alone is kept.
      const auto* block = BvDbBlockTableRecord::cast(addLive(recordId));
      if (block == nullptr)
        continue;
      for (const BvDbObjectId entityId : BvDbBlockTableRecordAccess::entities(*block))
        if (const auto* reference = BvDbBlockReference::cast(addLive(entityId))) {
          const BvDbInternalAccess access(*reference);
          for (const BvDbObjectId attributeId : reference->attributeIds())
            addLive(attributeId);
        }
    }
  }
  // Layouts hang in a dictionary, not a symbol table, so they are collected separately.
  if (const auto* layouts = BvDbDictionary::cast(addLive(database.layoutDictionaryId())))
    for (const auto& [name, layoutId] : BvDbDictionaryAccess::entries(*layouts))
      addLive(layoutId);
  return objects;
}

// The object's record; false with error set when the object cannot be filed.
bool objectRecord(const BvDbObject& object, const BvDbDwgFiler::IdMapping& mapping,
                  Json::Value& record, std::string& error) {
  record = Json::Value(Json::objectValue);
  record[kHandle] = handleText(object.handle());
  // An owner that is not being written becomes the null handle, like any other reference through
  // the mapping.
  record[kOwner] = mapping.toJson(object.ownerId());
  // An object whose class is not loaded goes out under its original class name with the fields it
  // was read with, so saving does not lose it.
  if (const auto* proxy = dynamic_cast<const BvDbProxyEntity*>(&object)) {
    record[kClass] = proxy->originalClassName();
    record[kFields] = proxy->originalFields();
    return true;
  }
  record[kClass] = bvToUtf8(object.isA()->name());
  Json::Value fields(Json::objectValue);
  BvDbDwgFiler filer(fields, mapping);
  const BvDbInternalAccess access(object);
  // The class's result and the filer's status are both tested; the filer's text is preferred as
  // the reason when there is one.
  if (object.dwgOutFields(filer) != Bvad::eOk || filer.status() != Bvad::eOk) {
    error = "object " + handleText(object.handle()) + " (" + bvToUtf8(object.isA()->name()) +
            ") cannot be written: " +
            (filer.error().empty() ? std::string("its class refused") : filer.error());
    return false;
  }
  record[kFields] = fields;
  return true;
}

}  // namespace

Bvad::ErrorStatus BvDbDatabase::saveAs(const wchar_t* path, BvString* errorMessage) {
  // Only reports: unlike a failed read, a failed save leaves the database as it was.
  const auto fail = [&](Bvad::ErrorStatus status, const std::string& what) {
    if (errorMessage != nullptr)
      *errorMessage = (path != nullptr ? BvString(path) : BvString()) + L": " + bvFromUtf8(what);
    return status;
  };
  if (path == nullptr || *path == L'\0')
    return fail(Bvad::eInvalidInput, "no file name given");
  // A null block table means nothing was read or set up, so there is no drawing to write.
  if (impl_->blockTable.isNull())
    return fail(Bvad::eNoDatabase, "the database holds no drawing");

  const std::vector<const BvDbObject*> objects = objectsToWrite(*this);
  // Must be complete before the first record is made, since an object may refer to one that comes
  // later in the list.
  std::unordered_set<BvDbObjectId> written;
  for (const BvDbObject* object : objects)
    written.insert(object->objectId());
  // References to objects that are not written become the null handle.
  const BvDbDwgFiler::IdMapping mapping{[&written](BvDbObjectId id) {
                                          return Json::Value(written.count(id) != 0
                                                                 ? handleText(id.handle())
                                                                 : std::string(kNullHandle));
                                        },
                                        [](const Json::Value&, BvDbObjectId&) { return false; }};

  Json::Value root(Json::objectValue);
  root[kFormat] = kFormatName;
  root[kFormatVersion] = kFormatVersionValue;
  root[kVersion] = static_cast<int>(impl_->version);
  root[kHandseed] = handleText(BvDbHandle(impl_->handseed));
  root[kBlockTable] = mapping.toJson(impl_->blockTable);
  root[kLayerTable] = mapping.toJson(impl_->layerTable);
  root[kLinetypeTable] = mapping.toJson(impl_->linetypeTable);
  root[kTextStyleTable] = mapping.toJson(impl_->textStyleTable);
  root[kLayouts] = mapping.toJson(impl_->layoutDictionary);
  root[kCurrentLayout] = mapping.toJson(impl_->currentLayout);
  // The three settings are written only when they differ from 1, true and false, so their absence
  // in a file stands for these values.
  if (impl_->ltscale != 1.0)
    root[kLtscale] = impl_->ltscale;
  if (!impl_->psltscale)
    root[kPsltscale] = false;
  if (impl_->lineWeightDisplay)
    root[kLineWeightDisplay] = true;
  // The fingerprint stays under every name; the revision is the file's, new at every save.
  const BvString fingerprint =
      impl_->fingerprintGuid.empty() ? bvFromUtf8(newDrawingGuid()) : impl_->fingerprintGuid;
  // Both GUIDs stay in locals until the file is written, so a failed save does not change the
  // identity of the open drawing.
  const BvString revision = bvFromUtf8(newDrawingGuid());
  root[kFingerprint] = bvToUtf8(fingerprint);
  root[kRevision] = bvToUtf8(revision);
  std::string error;
  Json::Value& records = root[kObjects] = Json::Value(Json::arrayValue);
  // One object that cannot be filed stops the save before the file at path is touched.
  for (const BvDbObject* object : objects) {
    Json::Value record;
    if (!objectRecord(*object, mapping, record, error))
      return fail(Bvad::eInvalidInput, error);
    records.append(record);
  }

  Json::StreamWriterBuilder builder;
  builder["indentation"] = " ";
  builder["emitUTF8"] = true;
  if (!bvdb_file::writeFileAtomically(bvToUtf8(path), Json::writeString(builder, root) + "\n",
                                      error))
    return fail(Bvad::eFileAccessErr, error);
  // Reached only after a successful write. The drawing now belongs to the new file and no longer
  // counts as coming from DXF; originalFileName keeps the name it was read from.
  impl_->fileName = path;
  impl_->fromDxf = false;
  impl_->fingerprintGuid = fingerprint;
  impl_->revisionGuid = revision;
  return Bvad::eOk;
}

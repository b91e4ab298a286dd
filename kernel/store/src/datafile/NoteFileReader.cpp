// Reading the records of a data file, shared by loading and saving.
#include <store/NoteStore.h>
#include <store/datafile/PathParts.h>

#include <bvad/BvDbDatabase.h>

#include <json/value.h>

NoteStore::NoteFileOwner NoteStore::CurrentOwner() { return {curDatabase(), GetNoteFolder()}; }

bool NoteStore::ReadNoteFile(std::vector<NoteRecord>& records, const BvString& path,
                             const std::optional<NoteFileOwner>& owner, Json::Value* document,
                             std::vector<Json::ArrayIndex>* unreadable, DataFileStamp* stamp) {
  const NoteFileOwner reader = owner ? *owner : CurrentOwner();
  Json::Value root;
  std::vector<NoteRecord> read;
  std::vector<Json::ArrayIndex> skipped;
  if (!ReadNoteDocument(path.empty() ? GetDataFilePath(true) : path, reader.noteFolder, root, read,
                        skipped, stamp))
    return false;
  DrawingOf(reader.database).CacheMediaRecords(read);
  records = std::move(read);
  if (document != nullptr)
    document->swap(root);
  if (unreadable != nullptr)
    *unreadable = std::move(skipped);
  return true;
}

bool NoteStore::ReadNoteDocument(const BvString& path, const BvString& noteFolder,
                                 Json::Value& root, std::vector<NoteRecord>& records,
                                 std::vector<Json::ArrayIndex>& unreadable, DataFileStamp* stamp) {
  Json::Value document;
  DataFileStamp version;
  if (!ReadDataDocument(path, document, &version))
    return false;
  ReadDocumentRecords(document, noteFolder, records, unreadable);
  root.swap(document);
  if (stamp != nullptr)
    *stamp = std::move(version);
  return true;
}

void NoteStore::ReadDocumentRecords(const Json::Value& root, const BvString& noteFolder,
                                    std::vector<NoteRecord>& records,
                                    std::vector<Json::ArrayIndex>& unreadable) {
  // An element the accessors cannot read is left out, and raises no note ID: saves keep it
  // untouched, as they keep an element of an unknown type.
  std::vector<NoteRecord> read;
  read.reserve(root.size());
  unreadable.clear();
  for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
    const std::int32_t highestBefore = highestNoteId;
    std::optional<NoteRecord> record;
    if (!RecordFromJson(root[i], noteFolder, record)) {
      highestNoteId = highestBefore;
      unreadable.push_back(i);
      continue;
    }
    if (record)
      read.push_back(std::move(*record));
  }
  records = std::move(read);
}

// Reading the records of a data file, shared by loading and saving.
#include <store/NoteStore.h>
#include <store/datafile/PathParts.h>

#include <bvad/BvDbDatabase.h>

#include <json/value.h>

namespace {

// The note folder of the drawing file of database; the current drawing's when it has none.
BvString noteFolderOfDrawing(BvDbDatabase* database) {
  BvString fileName;
  if (database->getFilename(fileName) != Bvad::eOk || fileName.empty())
    return NoteStore::GetNoteFolder();
  return FolderOfPath(NoteStore::DataFilePathFor(fileName));
}

}  // namespace

NoteStore::NoteFileOwner NoteStore::ReadingOwner() const {
  // A save for a drawing that is not the current one (a closing document) files the media
  // records under that drawing and makes them local to its own note folder.
  if (saveSource != nullptr)
    return {saveSource, noteFolderOfDrawing(saveSource)};
  return {curDatabase(), GetNoteFolder()};
}

bool NoteStore::ReadNoteFile(std::vector<NoteRecord>& records, const BvString& path,
                             const std::optional<NoteFileOwner>& owner, Json::Value* document,
                             std::vector<Json::ArrayIndex>* unreadable) {
  const NoteFileOwner reader = owner ? *owner : ReadingOwner();
  Json::Value root;
  std::vector<NoteRecord> read;
  std::vector<Json::ArrayIndex> skipped;
  if (!ReadNoteDocument(path.empty() ? GetDataFilePath(true) : path, reader.noteFolder, root, read,
                        skipped))
    return false;
  std::vector<NoteRecord> media;
  for (const NoteRecord& record : read) {
    if (IsMediaNoteType(record.noteType))
      media.push_back(record);
  }
  records = std::move(read);
  mediaRecords[reader.database] = std::move(media);
  if (document != nullptr)
    document->swap(root);
  if (unreadable != nullptr)
    *unreadable = std::move(skipped);
  return true;
}

bool NoteStore::ReadNoteDocument(const BvString& path, const BvString& noteFolder,
                                 Json::Value& root, std::vector<NoteRecord>& records,
                                 std::vector<Json::ArrayIndex>& unreadable) {
  Json::Value document;
  if (!ReadDataDocument(path, document))
    return false;

  // An element the accessors cannot read is left out, and raises no note ID: saves keep it
  // untouched, as they keep an element of an unknown type.
  std::vector<NoteRecord> read;
  read.reserve(document.size());
  unreadable.clear();
  for (Json::ArrayIndex i = 0; i < document.size(); ++i) {
    const std::int32_t highestBefore = highestNoteId;
    std::optional<NoteRecord> record;
    if (!RecordFromJson(document[i], noteFolder, record)) {
      highestNoteId = highestBefore;
      unreadable.push_back(i);
      continue;
    }
    if (record)
      read.push_back(std::move(*record));
  }
  records = std::move(read);
  root.swap(document);
  return true;
}

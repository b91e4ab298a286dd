// Reading the records of a data file, shared by loading and saving.
#include <store/NoteStore.h>

#include <json/value.h>

bool NoteStore::ReadNoteFile(std::vector<NoteRecord>& records, const BvString& path) {
  return ReadNoteFile(records, path, GetNoteFolder());
}

bool NoteStore::ReadNoteFile(std::vector<NoteRecord>& records, const BvString& path,
                             const BvString& noteFolder) {
  const BvString filePath = path.empty() ? GetDataFilePath(true) : path;
  Json::Value root;
  if (!ReadDataDocument(filePath, root))
    return false;

  // Read into fresh lists so that a malformed element changes nothing, not even the highest ID.
  const std::int32_t highestBefore = highestNoteId;
  std::vector<NoteRecord> read;
  std::vector<NoteRecord> media;
  read.reserve(root.size());
  for (const Json::Value& element : root) {
    std::optional<NoteRecord> record;
    if (!RecordFromJson(element, noteFolder, record)) {
      highestNoteId = highestBefore;
      return false;
    }
    if (!record)
      continue;
    if (IsMediaNoteType(record->noteType))
      media.push_back(*record);
    read.push_back(std::move(*record));
  }
  records = std::move(read);
  mediaRecords[curDatabase()] = std::move(media);
  return true;
}

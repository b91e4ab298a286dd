// Reading the records of a data file, shared by loading, saving and the data-file tool; it keeps
// nothing of what it reads.
#include <store/datafile/ReadOutcome.h>

#include <store/datafile/DataFile.h>
#include <store/record/RecordJson.h>

#include <algorithm>

DocumentRecords ReadDocumentRecords(const Json::Value& root, const BvString& noteFolder) {
  // An element the accessors cannot read is left out, and names no note ID: saves keep it
  // untouched, as they keep an element of an unknown type.
  DocumentRecords read;
  read.records.reserve(root.size());
  for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
    NoteElementRead element = RecordFromJson(root[i], noteFolder);
    if (!element.readable) {
      read.unreadable.push_back(i);
      continue;
    }
    read.highestId = std::max(read.highestId, element.highestId);
    if (element.record)
      read.records.push_back(std::move(*element.record));
  }
  return read;
}

ReadOutcome ReadDataFile(const BvString& path, const BvString& noteFolder) {
  DocumentReadOutcome read = ReadDataDocument(path);
  ReadOutcome outcome;
  outcome.status = read.status;
  outcome.fileSize = read.fileSize;
  if (!read)
    return outcome;
  outcome.document = std::move(read.document);
  outcome.stamp = std::move(read.stamp);
  outcome.notes = ReadDocumentRecords(outcome.document, noteFolder);
  return outcome;
}

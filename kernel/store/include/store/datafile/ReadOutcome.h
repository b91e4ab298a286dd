// Reading a data file into note records with no state: each read answers everything it found,
// and changes nothing anywhere (no media cache, no highest note ID).
#pragma once

#include <store/datafile/DataFileStamp.h>
#include <store/datafile/DataReadStatus.h>
#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <cstdint>
#include <vector>

// The records the reader keeps from a document, with media paths made local against a note
// folder. An element with a member the accessors cannot convert is left out and its index
// listed; an element of an unknown type or a media note without usable files is skipped.
struct DocumentRecords {
  std::vector<NoteRecord> records;
  std::vector<Json::ArrayIndex> unreadable;  // ascending
  // The highest usable note ID the kept and skipped elements name (unreadable ones do not
  // count); 0 for none.
  std::int32_t highestId = 0;
};

// A read of one data file. The document, stamp and records are those of the file read; all
// are empty when the read failed. The size is the regular file's that was opened, also when it
// was refused as too large.
struct [[nodiscard]] ReadOutcome {
  DataReadStatus status = DataReadStatus::kCannotOpen;
  Json::Value document;
  DataFileStamp stamp;
  DocumentRecords notes;
  std::uint64_t fileSize = 0;

  explicit operator bool() const { return status == DataReadStatus::kOk; }
};

[[nodiscard]] DocumentRecords ReadDocumentRecords(const Json::Value& root,
                                                  const BvString& noteFolder);
// The data file at path, decoded when its name is "note.b" (any letter case).
[[nodiscard]] ReadOutcome ReadDataFile(const BvString& path, const BvString& noteFolder);

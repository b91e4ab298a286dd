// What a drawing held of its data file when the two last matched, and the parsed document of
// the file version it was made against.
#pragma once

#include <store/datafile/DataFileStamp.h>
#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <memory>
#include <optional>
#include <vector>

// A data file's parsed document as one version of the file holds it.
struct KeptDocument {
  DataFileStamp version;
  Json::Value root;
  // The records the reader keeps from root and the indexes of the elements it could not
  // read, as the load read them; none once a save has used them up.
  std::optional<std::vector<NoteRecord>> records;
  std::vector<Json::ArrayIndex> unreadable;
};

// What a drawing held of a data file's notes when the two last matched: the notes its last
// successful load placed, replaced by the notes the drawing held at each successful save (those
// deleted elsewhere, which the save did not write, among them). A save merges
// three ways against it, so that it deletes only what the drawing dropped and overwrites only
// what the drawing changed.
struct NoteBaseline {
  BvString dataFile;  // the "note.b" it belongs to
  std::vector<NoteRecord> records;
  // The version of the data file that holds every one of the records, as the load read it or
  // the save read or wrote it; none when the records may hold more than the file.
  std::optional<DataFileStamp> file;
  // The document that load or save read or wrote, so that a save finding the file still at
  // that version does not read and parse it again; null when none is kept.
  std::unique_ptr<KeptDocument> document;
  // The IDs of notes the drawing held and dropped, which its saves marked deleted in this file
  // since the last load: a note that comes back under one of them (an erase undone) is the
  // drawing's own, never a created one.
  std::vector<BvString> droppedIds;
};

// The steps of a save that work on records and documents alone.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <system_error>
#include <vector>

namespace store_detail {

// What becomes of a note element that no record matches: one the reader skipped (a media note
// without usable files), or one the records leave out.
enum class UnmatchedElements {
  kMarkDeleted,  // "state" becomes 3
  kKeep,         // left as it is: the merge holds a record for every note the drawing held
};

// Applies records to a data file's document element by element: the element pass, then one new
// element per record that no element met. The elements at the indexes of unreadable (ascending;
// those the reader could not read) are kept as they are, without being looked at. Elements are
// moved out of root as they are handled. False when an element cannot be read as the reader
// reads it; root is then of no further use.
[[nodiscard]] bool ApplyRecordsToDocument(Json::Value& root, const std::vector<NoteRecord>& records,
                                          const std::vector<Json::ArrayIndex>& unreadable,
                                          UnmatchedElements unmatched);

// A document made of one new element per record.
Json::Value NewDocumentFromRecords(const std::vector<NoteRecord>& records);

// The data file a save reads and the one it writes. An empty drawing path means the current
// drawing's files; for a named drawing its "note.b", or its legacy "note.a" when only that exists.
// Which one exists can change while another save holds the lock: a save chooses under the lock.
struct SaveFilePaths {
  BvString read;
  BvString write;
};
SaveFilePaths SaveFilePathsFor(const BvString& drawingPath);
// The same for a data file path given as such (empty: the current drawing's).
SaveFilePaths SaveFilePathsForDataFile(const BvString& dataFilePath);

}  // namespace store_detail

namespace store_detail {

// What came of writing records: the error that stopped the write (none when the file was
// written), and the path a file that could not be read was kept under first (empty: none).
struct [[nodiscard]] RecordsWrite {
  std::error_code error;
  BvString keptAside;
};

// Writes records into the data file of paths: element by element into document (the document
// read from paths.read) when there is one, otherwise into a new document. A file at paths.read
// that could not be read is first kept under a new name. The records are let go as soon as they
// are in the document, before it is written out. With written, the document written goes there.
[[nodiscard]] RecordsWrite
WriteRecords(std::vector<NoteRecord> records, const SaveFilePaths& paths, Json::Value* document,
             const std::vector<Json::ArrayIndex>& unreadable = {},
             UnmatchedElements unmatched = UnmatchedElements::kMarkDeleted,
             Json::Value* written = nullptr);

}  // namespace store_detail

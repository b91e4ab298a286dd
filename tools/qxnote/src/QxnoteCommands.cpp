// The commands of the qxnote tool, on the module's store code.
#include "QxnoteCommands.h"

#include "DecodedTextCheck.h"
#include "FileChecks.h"
#include "NotesListCsv.h"
#include "RecordSummary.h"

#include <notekind/NoteKinds.h>
#include <notekind/NoteTypeNames.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/DataFileLock.h>
#include <store/datafile/PathParts.h>
#include <store/datafile/ReadOutcome.h>
#include <store/record/TextEncoding.h>

#include <noteobject/NoteKindWord.h>

#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// fileSize: the size of a file refused as too large.
std::string describe(DataReadStatus status, std::uint64_t fileSize = 0) {
  switch (status) {
    case DataReadStatus::kOk: return "is readable";
    case DataReadStatus::kCannotOpen: return "cannot be opened (missing or unreadable)";
    case DataReadStatus::kNotARegularFile: return "is not a regular file";
    case DataReadStatus::kTooLarge:
      return "is " + std::to_string(fileSize) + " bytes, more than the limit of " +
             std::to_string(MaxDataFileBytes()) + " bytes (NoteService/MaxDataFileBytes)";
    case DataReadStatus::kTooShort: return "is too short for an encoded data file";
    case DataReadStatus::kNoNoteService:
      return "cannot be decoded: the host's note service is switched off";
    case DataReadStatus::kUndecodable:
      return "cannot be decoded (damaged, or encoded with another host secret)";
    case DataReadStatus::kNotJson: return "holds no valid JSON";
    case DataReadStatus::kNotNoteArray: return "holds no array of note objects";
  }
  return "cannot be read";
}

// Answers the failure status so that a command can report and leave in one statement.
int fail(const std::string& path, const std::string& problem) {
  std::cerr << "qxnote: " << path << " " << problem << "\n";
  return kExitFailure;
}

BvString wide(const std::string& path) { return FromUtf8(path); }

// "note.a" and "note.b" in any letter case name data files; other paths are drawings.
bool isDataFileName(const BvString& path) {
  // The whole file name must match: "NOTE.B" names a data file, "note.b.dwg" a drawing.
  BvString name = FileNameOfPath(path);
  for (wchar_t& c : name)
    c = static_cast<wchar_t>(std::towlower(c));
  return name == L"note.a" || name == L"note.b";
}

// The data file a path names: itself, or a drawing's. A folder stays itself, so that the
// read says what it is.
BvString dataFileNamed(const BvString& path) {
  std::error_code notLookedAt;
  const bool folder = std::filesystem::is_directory(ToUtf8(path), notLookedAt);
  return isDataFileName(path) || folder ? path : DataFilePathFor(path);
}

// Reads and checks a data file; prints the reason and answers false when it is unusable.
[[nodiscard]] bool readChecked(const std::string& path, std::string& text) {
  if (const std::string reason = unreadableFileReason(path); !reason.empty()) {
    fail(path, reason);
    return false;
  }
  TextReadOutcome read = ReadDataText(wide(path));
  // The text is checked as a parse would check it, without building the document.
  const DataReadStatus status = read ? CheckDecodedText(read.text) : read.status;
  if (status != DataReadStatus::kOk) {
    fail(path, describe(status, read.fileSize));
    return false;
  }
  text = std::move(read.text);
  return true;
}

}  // namespace

int DecodeCommand(const std::string& path) {
  const std::string dataFile = ToUtf8(dataFileNamed(wide(path)));
  std::string text;
  if (!readChecked(dataFile, text))
    return kExitFailure;
  std::cout << text;
  return kExitOk;
}

int EncodeCommand(const std::string& jsonFile, const std::string& outFile) {
  if (const std::string reason = unreadableFileReason(jsonFile); !reason.empty())
    return fail(jsonFile, reason);
  const TextReadOutcome input = ReadPlainText(wide(jsonFile));
  if (!input)
    return fail(jsonFile, describe(input.status, input.fileSize));
  const DocumentReadOutcome parsed = ParseDataDocument(input.text);
  if (!parsed)
    return fail(jsonFile, describe(parsed.status));
  // A drawing's data file is written under the lock its saves take, so that a viewer's save in
  // progress is not overwritten; a folder that does not exist has no save to wait for.
  const BvString outFolder = FolderOfPath(wide(outFile));
  std::optional<DataFileLock> lock;
  std::error_code notLookedAt;  // the write that follows says why
  if (isDataFileName(wide(outFile)) &&
      std::filesystem::is_directory(outFolder.empty() ? "." : ToUtf8(outFolder), notLookedAt)) {
    lock.emplace(outFolder, kDataFileLockWait);
    if (lock->error())
      return fail(outFile,
                  "cannot be written: its lock file note.lock: " + lock->error().message());
  }
  const DocumentWriteOutcome written = WriteDataDocument(wide(outFile), parsed.document);
  if (!written)
    return fail(outFile, "cannot be written: " + written.error.message());
  return kExitOk;
}

int PathCommand(const std::string& drawing) {
  std::cout << ToUtf8(DataFilePathFor(wide(drawing))) << "\n";
  return kExitOk;
}

namespace {

// The records of a data file, or of a drawing's data file; none, after saying why, when it
// cannot be read. Notes of the wrong JSON type are named and skipped, as the viewer skips them.
std::optional<std::vector<NoteRecord>> readRecords(const std::string& path) {
  const BvString dataFile = dataFileNamed(wide(path));
  const std::string dataFileText = ToUtf8(dataFile);
  std::string text;
  if (!readChecked(dataFileText, text))
    return std::nullopt;
  ReadOutcome read = ReadDataFile(dataFile, FolderOfPath(dataFile));
  if (!read) {
    fail(dataFileText, "cannot be read");
    return std::nullopt;
  }
  for (const Json::ArrayIndex index : read.notes.unreadable)
    std::cerr << "qxnote: " << dataFileText << " element " << index
              << " holds a note member of the wrong JSON type and is skipped\n";
  return std::move(read.notes.records);
}

}  // namespace

int ListCommand(const std::string& path) {
  const std::optional<std::vector<NoteRecord>> records = readRecords(path);
  if (!records)
    return kExitFailure;
  for (const NoteRecord& record : *records) {
    std::cout << ToUtf8(record.localId) << '\t' << NoteTypeName(record.noteType) << '\t'
              << record.state << '\t' << ToUtf8(record.spacename) << '\t'
              << ToUtf8(record.layoutname) << '\t' << RecordSummary(record) << '\n';
  }
  return kExitOk;
}

int ExportCsvCommand(const std::string& path) {
  const std::optional<std::vector<NoteRecord>> records = readRecords(path);
  if (!records)
    return kExitFailure;
  std::vector<NotesListRow> rows;
  for (const NoteRecord& record : *records) {
    const NoteKind* kind = FindNoteKind(record.noteType);
    rows.push_back(notesListRow(ToUtf8(record.localId),
                                kind != nullptr ? noteKindWordOfClass(*kind->noteClass()) : "",
                                ToUtf8(record.layoutname), record.review));
  }
  std::cout << notesListCsv(rows);
  return kExitOk;
}

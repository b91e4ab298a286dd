// The commands of the qxnote tool, on the module's store code.
#include "QxnoteCommands.h"

#include "FileChecks.h"
#include "RecordSummary.h"

#include <notekind/NoteTypeNames.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/datafile/ReadOutcome.h>
#include <store/record/TextEncoding.h>

#include <cwctype>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string describe(DataReadStatus status) {
  switch (status) {
    case DataReadStatus::kOk: return "is readable";
    case DataReadStatus::kCannotOpen: return "cannot be opened (missing or unreadable)";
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

int fail(const std::string& path, const std::string& problem) {
  std::cerr << "qxnote: " << path << " " << problem << "\n";
  return kExitFailure;
}

BvString wide(const std::string& path) { return FromUtf8(path); }

// "note.a" and "note.b" in any letter case name data files; other paths are drawings.
bool isDataFileName(const BvString& path) {
  BvString name = FileNameOfPath(path);
  for (wchar_t& c : name)
    c = static_cast<wchar_t>(std::towlower(c));
  return name == L"note.a" || name == L"note.b";
}

// Reads and checks a data file; prints the reason and answers false when it is unusable.
[[nodiscard]] bool readChecked(const std::string& path, std::string& text) {
  if (const std::string reason = unreadableFileReason(path); !reason.empty()) {
    fail(path, reason);
    return false;
  }
  TextReadOutcome read = ReadDataText(wide(path));
  const DataReadStatus status = read ? ParseDataDocument(read.text).status : read.status;
  if (status != DataReadStatus::kOk) {
    fail(path, describe(status));
    return false;
  }
  text = std::move(read.text);
  return true;
}

}  // namespace

int DecodeCommand(const std::string& dataFile) {
  std::string text;
  if (!readChecked(dataFile, text))
    return kExitFailure;
  std::cout << text;
  return kExitOk;
}

int EncodeCommand(const std::string& jsonFile, const std::string& outFile) {
  if (const std::string reason = unreadableFileReason(jsonFile); !reason.empty())
    return fail(jsonFile, reason);
  std::ifstream input(jsonFile, std::ios::binary);
  if (!input)
    return fail(jsonFile, describe(DataReadStatus::kCannotOpen));
  std::ostringstream text;
  text << input.rdbuf();
  const DocumentReadOutcome parsed = ParseDataDocument(text.str());
  if (!parsed)
    return fail(jsonFile, describe(parsed.status));
  if (!WriteDataDocument(wide(outFile), parsed.document))
    return fail(outFile, "cannot be written (missing folder, or the note service is switched off)");
  return kExitOk;
}

int PathCommand(const std::string& drawing) {
  std::cout << ToUtf8(DataFilePathFor(wide(drawing))) << "\n";
  return kExitOk;
}

int ListCommand(const std::string& path) {
  const BvString dataFile = isDataFileName(wide(path)) ? wide(path) : DataFilePathFor(wide(path));
  const std::string dataFileText = ToUtf8(dataFile);
  std::string text;
  if (!readChecked(dataFileText, text))
    return kExitFailure;
  const ReadOutcome read = ReadDataFile(dataFile, FolderOfPath(dataFile));
  if (!read)
    return fail(dataFileText, "cannot be read");
  const std::vector<NoteRecord>& records = read.notes.records;
  const std::vector<Json::ArrayIndex>& unreadable = read.notes.unreadable;
  // The viewer skips such notes too; the listing names them and goes on.
  for (const Json::ArrayIndex index : unreadable)
    std::cerr << "qxnote: " << dataFileText << " element " << index
              << " holds a note member of the wrong JSON type and is skipped\n";
  for (const NoteRecord& record : records) {
    std::cout << ToUtf8(record.localId) << '\t' << NoteTypeName(record.noteType) << '\t'
              << record.state << '\t' << ToUtf8(record.spacename) << '\t'
              << ToUtf8(record.layoutname) << '\t' << RecordSummary(record) << '\n';
  }
  return kExitOk;
}

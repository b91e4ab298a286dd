// The data file of a drawing, with no state: where it is, and its JSON document read and written.
#pragma once

#include <store/datafile/DataFileStamp.h>
#include <store/datafile/DataReadStatus.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <cstdint>
#include <string>
#include <system_error>

// The note folder of the current drawing, ending with the separator.
[[nodiscard]] BvString GetNoteFolder();
// The MD5 of the UTF-8 bytes of fileName, in 32 lower-case hexadecimal digits.
[[nodiscard]] BvString NoteFolderName(const BvString& fileName);
// The current drawing's "note.b"; its "note.a" instead when allowLegacy and no "note.b" exists.
[[nodiscard]] BvString GetDataFilePath(bool allowLegacy);
// The "note.b" of a drawing file, without looking at the disk.
[[nodiscard]] BvString DataFilePathFor(const BvString& drawingPath);

// The largest data file that is read, in bytes: the host setting "NoteService/MaxDataFileBytes"
// (1 GiB when it is not set, not a positive number, or the note service is absent).
[[nodiscard]] std::uint64_t MaxDataFileBytes();

// A read of a data file's JSON text. The text and stamp are those of the file read; both are
// empty when the read failed. The size is the regular file's that was opened, also when it
// was refused as too large.
struct [[nodiscard]] TextReadOutcome {
  DataReadStatus status = DataReadStatus::kCannotOpen;
  std::string text;
  DataFileStamp stamp;
  std::uint64_t fileSize = 0;

  explicit operator bool() const { return status == DataReadStatus::kOk; }
};
// The bytes of a regular file as they are, at most MaxDataFileBytes() of them; a FIFO, a device
// or a socket is refused without waiting.
[[nodiscard]] TextReadOutcome ReadPlainText(const BvString& path);
// The JSON text of a data file, read as ReadPlainText does: decoded when its name is "note.b"
// (any letter case).
[[nodiscard]] TextReadOutcome ReadDataText(const BvString& path);

// A read of a data file's JSON document. The document and stamp are those of the file read;
// both are empty when the read failed. The size is as a TextReadOutcome's.
struct [[nodiscard]] DocumentReadOutcome {
  DataReadStatus status = DataReadStatus::kCannotOpen;
  Json::Value document;
  DataFileStamp stamp;
  std::uint64_t fileSize = 0;

  explicit operator bool() const { return status == DataReadStatus::kOk; }
};
// Parses a data file's text; the root must be an array of objects. No stamp: no file was read.
[[nodiscard]] DocumentReadOutcome ParseDataDocument(const std::string& text);
// The text of the data file at path, read and parsed.
[[nodiscard]] DocumentReadOutcome ReadDataDocument(const BvString& path);

// A write of a data file's JSON document: why it failed, or an empty error.
struct [[nodiscard]] DocumentWriteOutcome {
  std::error_code error;

  explicit operator bool() const { return !error; }
};
// Encodes root and replaces the file at path; the old file stays whole until the new one is
// complete. Then deletes the "note.a" beside a "note.b".
[[nodiscard]] DocumentWriteOutcome WriteDataDocument(const BvString& path, const Json::Value& root);

// Reading and writing a note folder's identity record.
#include <store/identity/NoteFolderIdentity.h>

#include <store/SaveOutcome.h>
#include <store/datafile/AtomicFileWrite.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include "identity/IdentityRecordText.h"

#include <host/NativePath.h>

#include <bvad/BvDbDatabase.h>

#include <json/writer.h>

#include <fcntl.h>
#include <filesystem>
#include <string>

namespace {

// Ties a note folder to its drawing through a small JSON record of fingerprint, revision and
// drawing name. KeepNoteFolderIdentity takes these values from the database and rewrites the
// record only when the stored one differs; KeepNoteFolderIdentityAfter runs it once a save has
// written. DrawingChangedSinceNotesSaved later compares the stored revision with the database's.
// Reading goes through ParseIdentityRecord, so the member names written here must stay equal to
// those it looks up.
constexpr const char* kFingerprint = "fingerprint";
constexpr const char* kRevision = "revision";
constexpr const char* kDrawing = "drawing";

// Plain concatenation: noteFolder must end with its separator, or the file name would run into the
// folder's name.
BvString recordPath(const BvString& noteFolder) { return noteFolder + kNoteFolderIdentityFileName; }

// The note folder of a drawing file, ending with the separator.
BvString noteFolderOf(const BvString& drawingPath) {
  return FolderOfPath(DataFilePathFor(drawingPath));
}

}  // namespace

std::optional<NoteFolderIdentity> ReadNoteFolderIdentity(const BvString& noteFolder) {
  const std::optional<std::string> text =
      store_detail::IdentityRecordText(AT_FDCWD, NativePath(recordPath(noteFolder)).c_str());
  return text ? store_detail::ParseIdentityRecord(*text) : std::nullopt;
}

std::error_code WriteNoteFolderIdentity(const BvString& noteFolder,
                                        const NoteFolderIdentity& identity) {
  Json::Value root(Json::objectValue);
  root[kFingerprint] = ToUtf8(identity.fingerprint);
  root[kRevision] = ToUtf8(identity.revision);
  root[kDrawing] = ToUtf8(identity.drawingName);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  // FindSiblingNotes searches the raw text for the fingerprint's UTF-8 bytes before parsing, so
  // escaped characters would not match there.
  builder["emitUTF8"] = true;
  std::error_code error;
  (void)WriteFileAtomically(NativePath(recordPath(noteFolder)).string(),
                            {Json::writeString(builder, root), "\n"}, &error);
  return error;
}

std::error_code KeepNoteFolderIdentity(const BvDbDatabase& database) {
  BvString drawingPath;
  if (database.fingerprintGuid().empty() || database.getFilename(drawingPath) != Bvad::eOk ||
      drawingPath.empty())
    return {};
  const BvString noteFolder = noteFolderOf(drawingPath);
  std::error_code missing;
  // The folder is not created for the record's sake: without one, the call ends with no error.
  if (!std::filesystem::is_directory(NativePath(noteFolder), missing))
    return {};
  const NoteFolderIdentity identity{database.fingerprintGuid(), database.revisionGuid(),
                                    FileNameOfPath(drawingPath)};
  if (ReadNoteFolderIdentity(noteFolder) == identity)
    return {};
  return WriteNoteFolderIdentity(noteFolder, identity);
}

void KeepNoteFolderIdentityAfter(const SaveOutcome& outcome, const BvDbDatabase& database) {
  if (outcome.written())
    (void)KeepNoteFolderIdentity(database);
}

bool DrawingChangedSinceNotesSaved(const BvDbDatabase& database, const BvString& noteFolder) {
  if (database.revisionGuid().empty())
    return false;
  const std::optional<NoteFolderIdentity> identity = ReadNoteFolderIdentity(noteFolder);
  // Another fingerprint or an empty stored revision proves no change. A record of F1/R1 gives true
  // for a database of F1/R2, but false for F2/R2.
  return identity && !identity->revision.empty() &&
         identity->fingerprint == database.fingerprintGuid() &&
         identity->revision != database.revisionGuid();
}

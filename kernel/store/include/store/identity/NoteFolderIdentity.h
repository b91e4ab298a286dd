// What a note folder knows of the drawing its notes belong to, so that the notes can follow the
// drawing to a new name: a small record in the folder, beside the data file.
#pragma once

#include <bvad/BvString.h>

#include <optional>
#include <system_error>

class BvDbDatabase;
class SaveOutcome;

// The record's file name in a note folder.
inline constexpr wchar_t kNoteFolderIdentityFileName[] = L"drawing.json";

struct NoteFolderIdentity {
  BvString fingerprint;  // the drawing's fingerprint GUID, never empty
  BvString revision;     // the drawing's revision GUID the notes were last saved on, or empty
  BvString drawingName;  // the drawing's file name when they were saved, without its folder

  bool operator==(const NoteFolderIdentity&) const = default;
};

// The record of a note folder (its path ending with the separator); none when the folder has
// none or the record cannot be used: not a regular file, larger than a record can be, no JSON
// object, or a member missing or of the wrong form.
[[nodiscard]] std::optional<NoteFolderIdentity> ReadNoteFolderIdentity(const BvString& noteFolder);
// Replaces the record of a note folder atomically; the system's reason when it cannot.
[[nodiscard]] std::error_code WriteNoteFolderIdentity(const BvString& noteFolder,
                                                      const NoteFolderIdentity& identity);

// Brings the record in the note folder of the database's drawing file up to date with the
// drawing's fingerprint, revision and file name. Nothing is written for a drawing without a
// fingerprint or a file name, a drawing without a note folder, or a record that already says
// the same.
[[nodiscard]] std::error_code KeepNoteFolderIdentity(const BvDbDatabase& database);

// After a save of the database's notes alone: keeps the record when the notes were written (a
// save with nothing to write touches nothing in the note folder). A record that cannot be
// written is no failure of the save: the folder's name still finds its notes.
void KeepNoteFolderIdentityAfter(const SaveOutcome& outcome, const BvDbDatabase& database);

// Whether the database's drawing is of another revision than the one the notes of its note
// folder (ending with the separator) were last saved on: both revisions known, of the same
// fingerprint, and different.
[[nodiscard]] bool DrawingChangedSinceNotesSaved(const BvDbDatabase& database,
                                                 const BvString& noteFolder);

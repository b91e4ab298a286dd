// The fallback for a drawing whose note folder does not exist: the note folder beside it whose
// identity record names the same drawing under another file name.
#pragma once

#include <store/identity/NoteFolderIdentity.h>

#include <bvad/BvString.h>

#include <optional>
#include <system_error>

struct SiblingNotes {
  BvString noteFolder;  // ending with the separator
  NoteFolderIdentity identity;
  // Whether the drawing the record names is still there: a copy of it was opened, not a
  // renamed or moved drawing.
  bool drawingExists = false;
};

// The note folder beside drawingPath whose record has that fingerprint, reading only the
// records of the folders named as note folders are; a record whose drawing name does not give
// its folder's name is not the folder's. Of several, one whose drawing is gone comes first,
// then one saved on that revision, then the first by name. None for an empty fingerprint.
[[nodiscard]] std::optional<SiblingNotes> FindSiblingNotes(const BvString& drawingPath,
                                                           const BvString& fingerprint,
                                                           const BvString& revision);

// How the notes come over: the folder renamed (its drawing is gone), or copied.
enum class NoteAdoption { kMove, kCopy };

struct [[nodiscard]] AdoptionOutcome {
  enum class Kind {
    kDone,
    kAlreadyThere,  // the drawing's note folder appeared meanwhile (another viewer's open)
    kFailed,
  };
  Kind kind = Kind::kFailed;
  std::error_code error;  // the system's reason for kFailed
};

// Gives drawingPath the notes of the sibling under its own note folder. Either the whole
// folder arrives or none of it: a move is one rename that never replaces a folder, a copy is
// made in a hidden folder beside it and renamed into place once complete. Both hold the
// sibling's save lock, so no save is half way through them. The record then names the new
// drawing, with the revision the notes were saved on.
[[nodiscard]] AdoptionOutcome AdoptSiblingNotes(const SiblingNotes& sibling,
                                                const BvString& drawingPath, NoteAdoption how);

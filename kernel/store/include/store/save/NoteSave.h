// Saving a drawing's notes into its data file.
#pragma once

#include <store/SaveOptions.h>
#include <store/SaveOutcome.h>
#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <vector>

class BvDbDatabase;
class NoteStore;

// Brings the data file of a drawing file (empty: the current drawing's) up to date with the
// notes of database, merging against what store holds of the drawing: written, unchanged
// (nothing had to be written), cancelled (the version question), or failed with the reason.
// Shows and prints nothing.
[[nodiscard]] SaveOutcome SaveNotes(NoteStore& store, BvDbDatabase* database,
                                    const BvString& drawingPath, const SaveOptions& options = {});

// Applies records to the data file at path (empty: the current drawing's) element by element:
// written, or failed with the reason; the note IDs the file names raise the store's highest.
[[nodiscard]] SaveOutcome WriteNoteFile(NoteStore& store, const std::vector<NoteRecord>& records,
                                        const BvString& path);

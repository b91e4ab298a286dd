// NoteStore: the one process object that owns what the module keeps for each open drawing, with
// the state that outlives a single command.
#pragma once

#include <store/DrawingNotes.h>
#include <store/NotePropertyRecord.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/datafile/ReadOutcome.h>

#include <notekind/NoteType.h>

#include <bvad/BvString.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BvDbDatabase;

class NoteStore {
public:
  NoteStore() = default;
  NoteStore(const NoteStore&) = delete;
  NoteStore& operator=(const NoteStore&) = delete;

  // --- Data file ---

  // Reads the data file at path (empty: the current drawing's, "note.a" allowed) for owner
  // (CurrentNoteFileOwner() when none is given), and keeps what it found: the media records for
  // the owner's drawing, the highest note ID. A failed read changes nothing.
  [[nodiscard]] ReadOutcome ReadNoteFile(const BvString& path,
                                         const std::optional<NoteFileOwner>& owner = std::nullopt);
  // The media records of notes read for a drawing, and the note IDs they name.
  void KeepReadNotes(BvDbDatabase* database, const DocumentRecords& notes);

  // --- Store state ---

  [[nodiscard]] std::int32_t HighestNoteId() const { return highestNoteId; }
  // The store has met a note ID: the highest grows, never shrinks.
  void RaiseHighestNoteId(std::int32_t id);

  // --- Open drawings ---

  // The state kept for a drawing, made when missing (a drawing whose document existed before
  // the module was loaded, or one without a document).
  [[nodiscard]] DrawingNotes& DrawingOf(const BvDbDatabase* database);
  // Null when the drawing has none.
  [[nodiscard]] DrawingNotes* FindDrawing(const BvDbDatabase* database) const;
  // A drawing whose document was just created: its state made fresh, its note IDs followed.
  void OpenDrawing(BvDbDatabase* database);
  // The drawing's document is destroyed: its state goes with everything it holds, so that a
  // later database at the same address starts afresh.
  void DropDrawing(const BvDbDatabase* database);
  // The module stops following documents (its unload): no ID index may outlive its drawing.
  void StopTrackingNoteIds();

  // The properties last given to a new note of the type, for the life of the store.
  [[nodiscard]] std::optional<NotePropertyRecord> RememberedProperties(NoteType type) const;
  // Overwrites the type's entry, or adds one.
  void RememberProperties(NoteType type, const NotePropertyRecord& properties);

private:
  std::map<const BvDbDatabase*, std::unique_ptr<DrawingNotes>> drawings;
  std::int32_t highestNoteId = 0;
  // At most one entry per note type, in the order the types were first remembered.
  std::vector<std::pair<NoteType, NotePropertyRecord>> rememberedProperties;
};

// The process's one store, created on first use.
NoteStore& GetNoteStore();

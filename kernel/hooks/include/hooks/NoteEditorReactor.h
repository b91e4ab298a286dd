// NoteEditorReactor: the module's editor reactor. Its save hooks keep notes out of the drawing
// file: the notes go to the data file, and are taken out of the drawing while it is written.
#pragma once

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvEditor.h>

#include <memory>
#include <optional>
#include <vector>

// A copy of a note taken out of the drawing during a save, and the block it came from.
struct HeldNoteCopy {
  std::unique_ptr<BvDbEntity> copy;  // not in any database; null when the clone was no entity
  BvDbObjectId owner;
};

class NoteEditorReactor : public BvEditorReactor {
public:
  NoteEditorReactor() = default;
  NoteEditorReactor(const NoteEditorReactor&) = delete;
  NoteEditorReactor& operator=(const NoteEditorReactor&) = delete;

  // Writes the notes to the data file of fileName, then holds a copy of each note and erases it.
  void beginSave(BvDbDatabase* database, const wchar_t* fileName) override;
  // Appends the held copies to their blocks again; then, when the notes could not be written,
  // one line says why (after the host's own lines about the save).
  void saveComplete(BvDbDatabase* database, const wchar_t* fileName) override;
  // The same when writing failed, so that the notes are not lost until the next save.
  void saveAborted(BvDbDatabase* database) override;
  // Writes the closing drawing's notes to its data file (one line says why when that fails) and
  // forgets its media records.
  void beginDocClose(BvDbDatabase* database) override;

  [[nodiscard]] const std::vector<HeldNoteCopy>& heldCopies() const { return heldCopies_; }

private:
  void holdAndEraseNotes();
  void restoreHeldCopies();
  void printNoteSaveFailure();

  std::vector<HeldNoteCopy> heldCopies_;
  // The line of a failed note save of beginSave, printed when the host's save has ended.
  std::optional<BvString> noteSaveFailure_;
};

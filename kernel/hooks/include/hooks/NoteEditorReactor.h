// NoteEditorReactor: the module's editor reactor. Its save hooks keep notes out of the drawing
// file: the notes go to the data file, and are taken out of the drawing while it is written.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvEditor.h>
#include <bvad/BvString.h>

#include <optional>
#include <vector>

class NoteEditorReactor : public BvEditorReactor {
public:
  NoteEditorReactor() = default;
  NoteEditorReactor(const NoteEditorReactor&) = delete;
  NoteEditorReactor& operator=(const NoteEditorReactor&) = delete;

  // Writes the notes to the data file of fileName, then erases each note and holds its id.
  void beginSave(BvDbDatabase* database, const wchar_t* fileName) override;
  // Unerases the held notes: they are back in place, with their object ids and handles; then,
  // when the notes could not be written, one line says why (after the host's own lines about
  // the save).
  void saveComplete(BvDbDatabase* database, const wchar_t* fileName) override;
  // The same when writing failed, so that the notes are not lost until the next save.
  void saveAborted(BvDbDatabase* database) override;
  // Writes the closing drawing's notes to its data file (one line says why when that fails) and
  // forgets its media records.
  void beginDocClose(BvDbDatabase* database) override;

  [[nodiscard]] const std::vector<BvDbObjectId>& heldNotes() const { return heldNotes_; }

private:
  void holdAndEraseNotes();
  void restoreHeldNotes();
  void printNoteSaveFailure();

  // The notes erased while the drawing file is written, last to first.
  std::vector<BvDbObjectId> heldNotes_;
  // The line of a failed note save of beginSave, printed when the host's save has ended.
  std::optional<BvString> noteSaveFailure_;
};

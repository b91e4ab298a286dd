// NoteEditorReactor: the module's editor reactor. Its save hooks keep notes out of the drawing
// file: the notes go to the data file, and are taken out of the drawing while it is written.
// Its command guard keeps notes out of commands and selections that do not suit them.
#pragma once

#include <hooks/SelectionVerdicts.h>

#include <bvad/BvDbObjectId.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEditor.h>
#include <bvad/BvString.h>

#include <functional>
#include <optional>
#include <vector>

class CQxNoteService;
class NoteStore;

class NoteEditorReactor : public BvEditorReactor {
public:
  // currentCommandName: the module's name of the command in progress, which this reactor keeps.
  // verdicts: what the selection filter found out about the picks it kept just before.
  // store: where the notes are saved and each drawing's selection state is kept.
  NoteEditorReactor(BvString& currentCommandName, SelectionVerdicts& verdicts, NoteStore& store)
      : currentCommandName_(currentCommandName), verdicts_(verdicts), store_(store) {}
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
  // Writes the closing drawing's notes to its data file (one line says why when that fails),
  // unless the user declined to save the drawing's changes (its document's changes discarded).
  void beginDocClose(BvDbDatabase* database) override;

  // Keeps the command name; shows hidden notes as a creation command starts; takes media notes
  // and notes the user may not select out of the pick-first set of COPY, MOVE and ROTATE.
  void commandWillStart(const wchar_t* commandName) override;
  // Both start a new selection (but after GRIP_STRETCH and AI_SELALL, which run inside one)
  // and forget the command name.
  void commandEnded(const wchar_t* commandName) override;
  void commandCancelled(const wchar_t* commandName) override;
  // Takes newer-version, invisible and unselectable notes out of the pick-first set; an empty
  // set starts a new selection.
  void pickfirstModified() override;

  [[nodiscard]] const std::vector<BvDbObjectId>& heldNotes() const { return heldNotes_; }

private:
  void holdAndEraseNotes();
  void restoreHeldNotes();
  void printNoteSaveFailure();
  void showHiddenNotes();
  // The current drawing's selection decides afresh.
  void resetSelectState();
  // Whether a member leaves the set.
  using MemberRule = std::function<bool(BvDbObjectId id)>;
  // Removes from the set each member whose id the rule picks, examining every member once.
  void removeMembers(const bv_name selectionSet, const MemberRule& rule);

  BvString& currentCommandName_;
  SelectionVerdicts& verdicts_;
  NoteStore& store_;
  // Set while the pick-first set changes because this reactor changed it.
  bool selfChange_ = false;
  // The notes erased while the drawing file is written, last to first.
  std::vector<BvDbObjectId> heldNotes_;
  // The line of a failed note save of beginSave, printed when the host's save has ended.
  std::optional<BvString> noteSaveFailure_;
  // Whether beginSave's note save wrote the notes or found them saved: the note folder's
  // identity record then follows the drawing's new revision once the host's save is complete.
  bool notesSavedWithDrawing_ = false;
};

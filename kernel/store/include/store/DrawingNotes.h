// DrawingNotes: what the module keeps for one open drawing, from the creation of its document
// to its destruction: the baseline of the merge with its kept document, the media records of
// its data file, its selection state, its note ID index and change log, and whether its notes
// are hidden.
#pragma once

#include <store/NoteBaseline.h>
#include <store/NoteChangeLog.h>
#include <store/NoteIdIndex.h>
#include <store/NoteSelectState.h>
#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <memory>
#include <optional>
#include <vector>

class DrawingNotes {
public:
  DrawingNotes() = default;
  DrawingNotes(const DrawingNotes&) = delete;
  DrawingNotes& operator=(const DrawingNotes&) = delete;

  // --- Baseline of the merge ---

  // The change log, while there is one, counts from this baseline on.
  void SetBaseline(NoteBaseline baseline);
  // Null when no load or save has run for the drawing.
  [[nodiscard]] const NoteBaseline* Baseline() const { return baseline_ ? &*baseline_ : nullptr; }
  // The records of the baseline, taken out of it; none when there is none.
  [[nodiscard]] std::vector<NoteRecord> TakeBaselineRecords();
  // The kept document of the baseline when the file at path is still the version it was kept
  // for; the baseline lets it go either way.
  [[nodiscard]] std::unique_ptr<KeptDocument> TakeKeptDocument(const BvString& path);

  // --- Media records ---

  // Keeps the media records among records, replacing those of an earlier read.
  void CacheMediaRecords(const std::vector<NoteRecord>& records);
  // The media records of the data file last read for the drawing.
  [[nodiscard]] const std::vector<NoteRecord>& MediaRecords() const { return mediaRecords_; }

  // --- Selection state ---

  [[nodiscard]] NoteSelectState& SelectState() { return selectState_; }
  void ResetSelectState() { selectState_ = NoteSelectState(); }

  // --- Note ID index ---

  // Kept only while the module follows the drawing's changes (its database reactor is
  // attached); tracking starts with an index not yet filled, and a change log that knows
  // nothing until the next baseline.
  void TrackNoteIds();
  void StopTrackingNoteIds();
  // Null while the drawing's note IDs are not followed.
  [[nodiscard]] NoteIdIndex* TrackedNoteIds() { return noteIds_ ? &*noteIds_ : nullptr; }

  // --- Change log ---

  // Null while the drawing's changes are not followed.
  [[nodiscard]] NoteChangeLog* Changes() { return changes_ ? &*changes_ : nullptr; }
  // Whether the drawing's notes are known to be as its baseline holds them, without a walk.
  [[nodiscard]] bool KnownUnchangedSinceBaseline() const {
    return baseline_ && changes_ && changes_->KnownUnchanged();
  }

  // --- Hidden notes ---

  // Whether the drawing's notes were last hidden (QXNHIDE, a note made invisible) rather than
  // shown; another drawing's notes keep their own state.
  [[nodiscard]] bool NotesHidden() const { return notesHidden_; }
  void SetNotesHidden(bool hidden) { notesHidden_ = hidden; }
  // True while every note's visibility is changed at once by a command that sets the hidden
  // state itself (see NotesHidden.h).
  [[nodiscard]] bool ShowingOrHidingAll() const { return showingOrHidingAll_; }
  void SetShowingOrHidingAll(bool changing) { showingOrHidingAll_ = changing; }

private:
  std::optional<NoteBaseline> baseline_;
  std::vector<NoteRecord> mediaRecords_;
  NoteSelectState selectState_;
  std::optional<NoteIdIndex> noteIds_;
  std::optional<NoteChangeLog> changes_;
  bool notesHidden_ = false;
  bool showingOrHidingAll_ = false;
};

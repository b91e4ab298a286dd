// Whether a drawing's notes count as hidden: picks drop them, new notes are made invisible, a
// creation command shows them first.
#pragma once

class BvDbDatabase;
class DrawingNotes;
class NoteStore;

// True when the drawing's notes were hidden in it, or the host reports notes hidden of its own
// accord.
[[nodiscard]] bool AreNotesHidden(const NoteStore& store, const BvDbDatabase* database);

// The drawing's notes were hidden or shown. Showing them also ends the host's report of hidden
// notes.
void SetNotesHidden(NoteStore& store, const BvDbDatabase* database, bool hidden);

// While it lives, the drawing's notes are all hidden or shown by one command, which sets their
// hidden state itself: the notes it modifies are then not looked at one by one.
class ShowingOrHidingAllNotes {
public:
  ShowingOrHidingAllNotes(NoteStore& store, const BvDbDatabase* database);
  ~ShowingOrHidingAllNotes();
  ShowingOrHidingAllNotes(const ShowingOrHidingAllNotes&) = delete;
  ShowingOrHidingAllNotes& operator=(const ShowingOrHidingAllNotes&) = delete;

private:
  DrawingNotes& drawing_;
};

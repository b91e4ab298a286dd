// The hidden state of a drawing's notes, kept with the drawing's other state in the store.
#include <store/NotesHidden.h>

#include <store/NoteStore.h>

#include <bvad/QxGlSystem.h>

bool AreNotesHidden(const NoteStore& store, const BvDbDatabase* database) {
  if (bvapIsHideQXNotes())
    return true;
  const DrawingNotes* drawing = store.FindDrawing(database);
  return drawing != nullptr && drawing->NotesHidden();
}

void SetNotesHidden(NoteStore& store, const BvDbDatabase* database, bool hidden) {
  store.DrawingOf(database).SetNotesHidden(hidden);
  if (!hidden)
    bvapHideQXNotes(false);
}

ShowingOrHidingAllNotes::ShowingOrHidingAllNotes(NoteStore& store, const BvDbDatabase* database)
    : drawing_(store.DrawingOf(database)) {
  drawing_.SetShowingOrHidingAll(true);
}

ShowingOrHidingAllNotes::~ShowingOrHidingAllNotes() { drawing_.SetShowingOrHidingAll(false); }

// The database reactor: a drawing's notes-hidden state follows the visibility of its note
// modified last; the note ID index follows every note's ID; the change log hears every change
// of a note and of the layouts and blocks a note's record names.
#include <hooks/CNoteDatabaseReactor.h>

#include "ReactorClassQuery.h"

#include <store/NoteStore.h>
#include <store/NotesHidden.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/QxGlSystem.h>

namespace {

const BvRxClass* g_databaseReactorClass = nullptr;

}  // namespace

NoteIdIndex* CNoteDatabaseReactor::filledIndexOf(const BvDbDatabase* database) const {
  DrawingNotes* drawing = store_.FindDrawing(database);
  NoteIdIndex* index = drawing != nullptr ? drawing->TrackedNoteIds() : nullptr;
  return index != nullptr && index->IsFilled() ? index : nullptr;
}

void CNoteDatabaseReactor::logChange(const BvDbDatabase* database, const BvDbObject* object) const {
  DrawingNotes* drawing = store_.FindDrawing(database);
  NoteChangeLog* changes = drawing != nullptr ? drawing->Changes() : nullptr;
  if (changes == nullptr)
    return;
  if (QXNoteBase::cast(object) != nullptr)
    changes->NoteChanged();
  else if (BvDbLayout::cast(object) != nullptr || BvDbBlockTableRecord::cast(object) != nullptr)
    changes->Forget();  // a layout's name or a block's layout goes into the records
}

void CNoteDatabaseReactor::indexNote(const BvDbDatabase* database, const QXNoteBase& note) const {
  if (NoteIdIndex* index = filledIndexOf(database); index != nullptr)
    index->Set(note.objectId(), NoteIdValue(note.GetID()));
}

void CNoteDatabaseReactor::objectAppended(const BvDbDatabase* database, const BvDbObject* object) {
  logChange(database, object);
  if (const QXNoteBase* note = QXNoteBase::cast(object); note != nullptr)
    indexNote(database, *note);
}

void CNoteDatabaseReactor::objectErased(const BvDbDatabase* database, const BvDbObject* object,
                                        bool erased) {
  logChange(database, object);
  const QXNoteBase* note = QXNoteBase::cast(object);
  if (note == nullptr)
    return;
  if (!erased)
    return indexNote(database, *note);
  if (NoteIdIndex* index = filledIndexOf(database); index != nullptr)
    index->Remove(note->objectId());
}

void CNoteDatabaseReactor::objectOpenedForModify(const BvDbDatabase* database,
                                                 const BvDbObject* object) {
  logChange(database, object);
}

void CNoteDatabaseReactor::objectModified(const BvDbDatabase* database, const BvDbObject* object) {
  logChange(database, object);
  const QXNoteBase* note = QXNoteBase::cast(object);
  if (note == nullptr)
    return;
  // QXNHIDE and QXNSHOW change the visibility alone, and set the hidden state once themselves.
  if (const DrawingNotes* drawing = store_.FindDrawing(database);
      drawing != nullptr && drawing->ShowingOrHidingAll())
    return;
  if (NoteIdIndex* index = filledIndexOf(database);
      index != nullptr && index->Holds(note->objectId()))
    index->Set(note->objectId(), NoteIdValue(note->GetID()));
  // A note made invisible while the host reports notes hidden follows that report; the
  // drawing's own state stays as it was.
  const bool invisible = note->visibility() == BvDb::kInvisible;
  if (!(invisible && bvapIsHideQXNotes()))
    SetNotesHidden(store_, database, invisible);
}

const BvRxClass* CNoteDatabaseReactor::isA() const {
  return reactors_detail::FindClassOnce(L"CNoteDatabaseReactor", g_databaseReactorClass);
}

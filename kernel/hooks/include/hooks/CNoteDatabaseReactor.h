// CNoteDatabaseReactor: makes the host's notes-hidden state follow the note modified last, and
// keeps the note ID index and the change log of each drawing it is attached to up to date.
#pragma once

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvRxObject.h>

class BvDbObject;
class NoteIdIndex;
class NoteStore;
class QXNoteBase;

class CNoteDatabaseReactor : public BvDbDatabaseReactor {
public:
  // The store that holds each drawing's note ID index.
  explicit CNoteDatabaseReactor(NoteStore& store) : store_(store) {}

  // Notes hidden when the modified note is invisible, shown when it is visible.
  // Also takes a changed ID into the drawing's note ID index.
  void objectModified(const BvDbDatabase* database, const BvDbObject* object) override;
  // A new note, an erased one and an unerased one change the note ID index.
  void objectAppended(const BvDbDatabase* database, const BvDbObject* object) override;
  void objectErased(const BvDbDatabase* database, const BvDbObject* object, bool erased) override;
  // The first change of an object opened for write, told before it is closed.
  void objectOpenedForModify(const BvDbDatabase* database, const BvDbObject* object) override;

  // The class registered under "CNoteDatabaseReactor", once there is one; null before.
  [[nodiscard]] const BvRxClass* isA() const;

private:
  // The filled note ID index of the database; null while there is none to keep.
  [[nodiscard]] NoteIdIndex* filledIndexOf(const BvDbDatabase* database) const;
  void indexNote(const BvDbDatabase* database, const QXNoteBase& note) const;
  // A change of object goes into the drawing's change log.
  void logChange(const BvDbDatabase* database, const BvDbObject* object) const;

  NoteStore& store_;
};

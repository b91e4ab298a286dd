// NoteDocMagReactor: prepares each new document's drawing for notes and undoes it before the
// document goes.
#pragma once

#include <bvad/BvApDocManager.h>

class CNoteDatabaseReactor;
class NoteStore;

class NoteDocMagReactor : public BvApDocManagerReactor {
public:
  // The database reactor it attaches to every new document's database; the store that keeps
  // each drawing's state.
  NoteDocMagReactor(CNoteDatabaseReactor& databaseReactor, NoteStore& store)
      : databaseReactor_(databaseReactor), store_(store) {}

  // Gives the drawing its state in the store, fresh, and attaches the database reactor.
  void documentCreated(BvApDocument* document) override;
  // Detaches the database reactor and drops the drawing's state with all it holds.
  void documentToBeDestroyed(BvApDocument* document) override;

  // The class registered under "NoteDocMagReactor" once there is one; the host's document
  // manager reactor class before, so that class tests on the reactor stay safe.
  [[nodiscard]] const BvRxClass* isA() const override;

private:
  CNoteDatabaseReactor& databaseReactor_;
  NoteStore& store_;
};

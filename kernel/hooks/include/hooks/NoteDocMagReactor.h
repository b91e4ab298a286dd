// NoteDocMagReactor: prepares each new document's drawing for notes and undoes it before the
// document goes.
#pragma once

#include <bvad/BvApDocManager.h>

class CNoteDatabaseReactor;

class NoteDocMagReactor : public BvApDocManagerReactor {
public:
  // The database reactor it attaches to every new document's database.
  explicit NoteDocMagReactor(CNoteDatabaseReactor& databaseReactor)
      : databaseReactor_(databaseReactor) {}

  // Gives the drawing its selection state and attaches the database reactor.
  void documentCreated(BvApDocument* document) override;
  // Drops the selection state and detaches the database reactor.
  void documentToBeDestroyed(BvApDocument* document) override;

  // The class registered under "NoteDocMagReactor" once there is one; the host's document
  // manager reactor class before, so that class tests on the reactor stay safe.
  [[nodiscard]] const BvRxClass* isA() const override;

private:
  CNoteDatabaseReactor& databaseReactor_;
};

// The document-manager reactor: each drawing gets its state in the store and the database
// reactor for the life of its document.
#include <hooks/NoteDocMagReactor.h>

#include <hooks/CNoteDatabaseReactor.h>
#include <store/NoteStore.h>

#include "ReactorClassQuery.h"

#include <host/ModuleFault.h>

#include <bvad/BvApDocument.h>
#include <bvad/BvDbDatabase.h>

namespace {

// Stays null until the host's dictionary knows the name, so a lookup that fails is repeated at the
// next isA call.
const BvRxClass* g_docManagerReactorClass = nullptr;

}  // namespace

void NoteDocMagReactor::documentCreated(BvApDocument* document) {
  BvDbDatabase* database = document != nullptr ? document->database() : nullptr;
  if (database == nullptr)
    return;
  // The guard stops an exception here, so the database reactor is still attached below when
  // preparing the state fails.
  RunGuarded("preparing a new document", [this, database] { store_.OpenDrawing(database); });
  database->addReactor(&databaseReactor_);
}

void NoteDocMagReactor::documentToBeDestroyed(BvApDocument* document) {
  BvDbDatabase* database = document != nullptr ? document->database() : nullptr;
  if (database == nullptr)
    return;
  // Detached before the state is dropped, so that no database notification reaches the reactor for
  // a drawing whose state is gone.
  database->removeReactor(&databaseReactor_);
  store_.DropDrawing(database);
}

const BvRxClass* NoteDocMagReactor::isA() const {
  const BvRxClass* registered =
      reactors_detail::FindClassOnce(L"NoteDocMagReactor", g_docManagerReactorClass);
  // Until the class is found, the base class's descriptor answers instead of null.
  return registered != nullptr ? registered : BvApDocManagerReactor::desc();
}

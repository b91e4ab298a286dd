// The database reactor: the notes-hidden state follows the visibility of the note modified last.
#include <hooks/CNoteDatabaseReactor.h>

#include "ReactorClassQuery.h"

#include <noteobject/QXNoteBase.h>

#include <bvad/QxGlSystem.h>

namespace {

const BvRxClass* g_databaseReactorClass = nullptr;

}  // namespace

void CNoteDatabaseReactor::objectModified(const BvDbDatabase* /*database*/,
                                          const BvDbObject* object) {
  const QXNoteBase* note = QXNoteBase::cast(object);
  if (note == nullptr)
    return;
  bvapHideQXNotes(note->visibility() == BvDb::kInvisible);
}

const BvRxClass* CNoteDatabaseReactor::isA() const {
  return reactors_detail::FindClassOnce(L"CNoteDatabaseReactor", g_databaseReactorClass);
}

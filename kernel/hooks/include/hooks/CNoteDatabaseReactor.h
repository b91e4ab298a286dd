// CNoteDatabaseReactor: makes the host's notes-hidden state follow the note modified last.
#pragma once

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvRxObject.h>

class CNoteDatabaseReactor : public BvDbDatabaseReactor {
public:
  // Notes hidden when the modified note is invisible, shown when it is visible.
  void objectModified(const BvDbDatabase* database, const BvDbObject* object) override;

  // The class registered under "CNoteDatabaseReactor", once there is one; null before.
  [[nodiscard]] const BvRxClass* isA() const;
};

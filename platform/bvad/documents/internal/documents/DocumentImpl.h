// The inside of a document: its database, file, locks, pick-first set and selection filters.
#pragma once

#include <bvad/BvApDocument.h>
#include <bvad/BvArray.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbObjectId.h>

#include <memory>
#include <vector>

class BvEdSSGetFilter;

struct BvApDocument::Impl {
  std::unique_ptr<BvDbDatabase> database;
  BvString fileName;
  bool readOnly = false;
  // The user chose not to save the changes (until the next save).
  bool changesDiscarded = false;
  // The locks held, the most recent last.
  std::vector<BvAp::DocLockMode> locks;
  BvArray<BvDbObjectId> pickfirst;
  std::vector<BvEdSSGetFilter*> selectionFilters;
};

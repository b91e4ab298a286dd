// PSELECT and AI_SELALL: objects into the pick-first set, through the selection filters.
#include "HostCommands.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvApDocument.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>

#include <documents/DocumentImpl.h>
#include <editor/PickfirstSet.h>

#include <unordered_set>
#include <utility>

namespace bvad_commands {

namespace {

// The pick-first set with the objects added that it does not hold yet.
void addToPickfirst(BvApDocument& document, const BvArray<BvDbObjectId>& added) {
  BvArray<BvDbObjectId> pickfirst = document.impl().pickfirst;
  std::unordered_set<BvDbObjectId> members(pickfirst.begin(), pickfirst.end());
  BvArray<BvDbObjectId> grown(pickfirst.length() + added.length());
  for (const BvDbObjectId& id : pickfirst)
    grown.append(id);
  for (const BvDbObjectId& id : added)
    if (members.insert(id).second)
      grown.append(id);
  bved_internal::replacePickfirst(document, grown);
}

}  // namespace

void pselectCommand() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  BvArray<BvDbObjectId> ids;
  if (bvedSelectObjects(ids) == RTNORM)
    addToPickfirst(*document, ids);
}

// Every entity of the current space that is not erased nor selected already goes to the
// filters in one array.
void selectAllCommand() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  BvArray<BvDbObjectId> candidates;
  {
    BvDbObjectPointer<BvDbBlockTableRecord> space(document->database()->currentSpaceId(),
                                                  BvDb::kForRead);
    if (!space)
      return;
    const std::vector<BvDbObjectId>& entities = space->entityIds();
    const BvArray<BvDbObjectId>& pickfirst = document->impl().pickfirst;
    const std::unordered_set<BvDbObjectId> selected(pickfirst.begin(), pickfirst.end());
    candidates = BvArray<BvDbObjectId>(static_cast<int>(entities.size()) + 1);
    for (const BvDbObjectId& id : entities)
      if (!id.isErased() && !selected.contains(id))
        candidates.append(id);
  }
  BvArray<BvDbObjectId> kept = bved_internal::filterCandidates(*document, std::move(candidates));
  bvutPrintf(L"\n%d found", kept.length());
  // The candidates were new to the set and each there once: they are appended as they are.
  if (const BvArray<BvDbObjectId>& pickfirst = document->impl().pickfirst; !pickfirst.isEmpty()) {
    BvArray<BvDbObjectId> grown(pickfirst.length() + kept.length());
    for (const BvDbObjectId& id : pickfirst)
      grown.append(id);
    for (const BvDbObjectId& id : kept)
      grown.append(id);
    kept = std::move(grown);
  }
  bved_internal::replacePickfirst(*document, std::move(kept));
}

}  // namespace bvad_commands

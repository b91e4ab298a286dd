// Changes to the pick-first set of a document, and picks passed through its selection filters.
#include <editor/PickfirstSet.h>

#include <bvad/BvApDocument.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdSSGetFilter.h>
#include <bvad/BvEditor.h>

#include <db/LeftOpenCheck.h>
#include <documents/DocumentImpl.h>

#include <algorithm>
#include <utility>

namespace bved_internal {

namespace {

bool contains(const BvArray<BvDbObjectId>& ids, BvDbObjectId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Marks the objects a filter drops, by index in the array being added.
class DropMarks : public BvEdSelectionSetService {
public:
  explicit DropMarks(int count) : dropped_(static_cast<std::size_t>(count), false) {}
  Bvad::ErrorStatus remove(int index) override {
    if (index < 0 || static_cast<std::size_t>(index) >= dropped_.size())
      return Bvad::eInvalidIndex;
    dropped_[static_cast<std::size_t>(index)] = true;
    return Bvad::eOk;
  }
  bool isDropped(int index) const { return dropped_[static_cast<std::size_t>(index)]; }

private:
  std::vector<bool> dropped_;
};

// The picks that one filter keeps.
BvArray<BvDbObjectId> applyFilter(BvEdSSGetFilter& filter, const BvArray<BvDbObjectId>& picks) {
  DropMarks marks(picks.length());
  const BvArray<BvDbObjectId> noSubentities;
  bvdb_internal::runCheckingOpens("a selection filter",
                                  [&] { filter.ssgetAddFilter(0, marks, picks, noSubentities); });
  BvArray<BvDbObjectId> kept(picks.length());
  for (int i = 0; i < picks.length(); ++i) {
    if (!marks.isDropped(i))
      kept.append(picks[i]);
  }
  return kept;
}

}  // namespace

void replacePickfirst(BvApDocument& document, BvArray<BvDbObjectId> ids) {
  BvArray<BvDbObjectId>& pickfirst = document.impl().pickfirst;
  if (pickfirst == ids)
    return;
  pickfirst = std::move(ids);
  bvedEditor()->notifyReactors([](BvEditorReactor& reactor) { reactor.pickfirstModified(); });
}

FilteredPicks filterPicks(BvApDocument& document, const std::vector<BvDbHandle>& handles,
                          const BvArray<BvDbObjectId>& alreadySelected) {
  BvArray<BvDbObjectId> picks;
  BvArray<BvDbObjectId> duplicates;
  BvDbDatabase* database = document.database();
  for (const BvDbHandle& handle : handles) {
    BvDbObjectId id;
    if (database->getBvDbObjectId(id, false, handle) != Bvad::eOk || id.isErased()) {
      bvutPrintf(L"\nNo object with handle %ls.", handle.toString().c_str());
      continue;
    }
    BvArray<BvDbObjectId>& group = contains(alreadySelected, id) ? duplicates : picks;
    if (!contains(group, id))
      group.append(id);
  }
  return {filterCandidates(document, std::move(picks)), duplicates.length()};
}

BvArray<BvDbObjectId> filterCandidates(BvApDocument& document, BvArray<BvDbObjectId> picks) {
  // A filter may add or remove filters of the document while it runs.
  const std::vector<BvEdSSGetFilter*> filters = document.impl().selectionFilters;
  for (BvEdSSGetFilter* filter : filters) {
    if (picks.isEmpty())
      break;
    const std::vector<BvEdSSGetFilter*>& current = document.impl().selectionFilters;
    if (std::find(current.begin(), current.end(), filter) != current.end())
      picks = applyFilter(*filter, picks);
  }
  return picks;
}

}  // namespace bved_internal

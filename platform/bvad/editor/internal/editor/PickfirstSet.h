// Changes to the pick-first set of a document, and picks passed through its selection filters.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>

#include <vector>

class BvApDocument;

namespace bved_internal {

// Makes ids the document's pick-first set; pickfirstModified when that changed it.
void replacePickfirst(BvApDocument& document, BvArray<BvDbObjectId> ids);

// What one pick adds to a selection.
struct FilteredPicks {
  BvArray<BvDbObjectId> added;  // new to the selection, kept by every filter
  int duplicates = 0;           // picked objects that were selected already
};

// The objects of picked handles in the document's drawing that are not in alreadySelected,
// after every selection filter of the document. Unknown handles print one line each.
[[nodiscard]] FilteredPicks filterPicks(BvApDocument& document,
                                        const std::vector<BvDbHandle>& handles,
                                        const BvArray<BvDbObjectId>& alreadySelected);

// The candidates (new to the selection, each once) that every selection filter of the document
// keeps; all of them are handed to each filter at once.
[[nodiscard]] BvArray<BvDbObjectId> filterCandidates(BvApDocument& document,
                                                     BvArray<BvDbObjectId> candidates);

}  // namespace bved_internal

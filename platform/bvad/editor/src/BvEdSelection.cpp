// Selection sets by name, the pick-first set and the "Select objects:" prompt.
#include <bvad/BvEdSelection.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

#include <documents/DocumentImpl.h>
#include <editor/PickfirstSet.h>
#include <editor/PromptLoop.h>

#include "CommandState.h"
#include "InputDispatcher.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

// The second half of a name tells sets from entities.
constexpr std::int64_t kSelectionSetTag = 0x5353;
constexpr std::int64_t kEntityTag = 0x454E;

std::map<std::int64_t, BvArray<BvDbObjectId>>& selectionSets() {
  static std::map<std::int64_t, BvArray<BvDbObjectId>> sets;
  return sets;
}

BvArray<BvDbObjectId>* findSet(const bv_name name) {
  if (name == nullptr || name[1] != kSelectionSetTag)
    return nullptr;
  const auto found = selectionSets().find(name[0]);
  return found != selectionSets().end() ? &found->second : nullptr;
}

void makeSet(const BvArray<BvDbObjectId>& members, bv_name name) {
  static std::int64_t lastSet = 0;
  name[0] = ++lastSet;
  name[1] = kSelectionSetTag;
  selectionSets()[name[0]] = members;
}

}  // namespace

int bvedSSGetFirst(BvResbuf** gripSet, BvResbuf** pickfirstSet) {
  if (gripSet != nullptr)
    *gripSet = nullptr;
  if (pickfirstSet == nullptr)
    return RTERROR;
  *pickfirstSet = nullptr;
  const BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr || document->impl().pickfirst.isEmpty())
    return RTNORM;
  auto* buffer = new BvResbuf();
  buffer->type = BvResbufType::kPickSet;
  makeSet(document->impl().pickfirst, buffer->name);
  *pickfirstSet = buffer;
  return RTNORM;
}

int bvedSSSetFirst(const bv_name, const bv_name pickSet) {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    return RTERROR;
  if (pickSet == nullptr) {
    bved_internal::replacePickfirst(*document, BvArray<BvDbObjectId>());
    return RTNORM;
  }
  const BvArray<BvDbObjectId>* members = findSet(pickSet);
  if (members == nullptr)
    return RTERROR;
  bved_internal::replacePickfirst(*document, *members);
  return RTNORM;
}

int bvedSSName(const bv_name selectionSet, int index, bv_name entityName) {
  const BvArray<BvDbObjectId>* members = findSet(selectionSet);
  if (members == nullptr || entityName == nullptr || index < 0 || index >= members->length())
    return RTERROR;
  return bvdbGetAdsName(entityName, (*members)[index]) == Bvad::eOk ? RTNORM : RTERROR;
}

int bvedSSLength(const bv_name selectionSet, int* length) {
  const BvArray<BvDbObjectId>* members = findSet(selectionSet);
  if (members == nullptr || length == nullptr)
    return RTERROR;
  *length = members->length();
  return RTNORM;
}

int bvedSSDel(const bv_name entityName, const bv_name selectionSet) {
  BvArray<BvDbObjectId>* members = findSet(selectionSet);
  BvDbObjectId id;
  if (members == nullptr || bvdbGetObjectId(id, entityName) != Bvad::eOk)
    return RTERROR;
  const auto found = std::find(members->begin(), members->end(), id);
  if (found == members->end())
    return RTERROR;
  members->removeAt(static_cast<int>(found - members->begin()));
  return RTNORM;
}

int bvedSSFree(const bv_name selectionSet) {
  if (findSet(selectionSet) == nullptr)
    return RTERROR;
  selectionSets().erase(selectionSet[0]);
  return RTNORM;
}

Bvad::ErrorStatus bvdbGetObjectId(BvDbObjectId& id, const bv_name entityName) {
  id = BvDbObjectId::kNull;
  if (entityName == nullptr || entityName[1] != kEntityTag || entityName[0] <= 0)
    return Bvad::eInvalidInput;
  const BvDbObjectId named = BvDbObjectId::fromSerial(static_cast<std::uint64_t>(entityName[0]));
  if (!named.isValid())
    return Bvad::eKeyNotFound;
  id = named;
  return Bvad::eOk;
}

Bvad::ErrorStatus bvdbGetAdsName(bv_name entityName, BvDbObjectId id) {
  if (entityName == nullptr || id.isNull())
    return Bvad::eNullObjectId;
  entityName[0] = static_cast<std::int64_t>(id.serial());
  entityName[1] = kEntityTag;
  return Bvad::eOk;
}

int bvutRelRb(BvResbuf* chain) {
  while (chain != nullptr)
    delete std::exchange(chain, chain->next);
  return RTNORM;
}

BvArray<BvDbObjectId> bvedPickfirstIds() {
  const BvApDocument* document = bvDocManagerPtr()->curDocument();
  return document != nullptr ? document->impl().pickfirst : BvArray<BvDbObjectId>();
}

void bvedClearPickfirst() {
  if (BvApDocument* document = bvDocManagerPtr()->curDocument(); document != nullptr)
    bved_internal::replacePickfirst(*document, BvArray<BvDbObjectId>());
}

namespace {

// The selection bvedSelectObjects is building, while it runs.
const BvArray<BvDbObjectId>*& selectionInProgress() {
  static const BvArray<BvDbObjectId>* ids = nullptr;
  return ids;
}

// Makes ids the selection in progress while it lives; the outer one afterwards.
class SelectionInProgressScope {
public:
  explicit SelectionInProgressScope(const BvArray<BvDbObjectId>& ids)
      : outer_(std::exchange(selectionInProgress(), &ids)) {}
  ~SelectionInProgressScope() { selectionInProgress() = outer_; }
  SelectionInProgressScope(const SelectionInProgressScope&) = delete;
  SelectionInProgressScope& operator=(const SelectionInProgressScope&) = delete;

private:
  const BvArray<BvDbObjectId>* outer_;
};

// "N found", "(D duplicate)" when some were selected already, and ", M total" once the selection
// held objects before the pick.
void printFound(const bved_internal::FilteredPicks& picks, std::optional<int> total) {
  bvutPrintf(L"\n%d found", picks.added.length() + picks.duplicates);
  if (picks.duplicates > 0)
    bvutPrintf(L" (%d duplicate)", picks.duplicates);
  if (total)
    bvutPrintf(L", %d total", *total);
}

}  // namespace

BvArray<BvDbObjectId> bvedObjectsBeingSelected() {
  const BvArray<BvDbObjectId>* ids = selectionInProgress();
  return ids != nullptr ? *ids : BvArray<BvDbObjectId>();
}

int bvedSelectObjects(BvArray<BvDbObjectId>& ids) {
  return bvedSelectObjects(ids, L"\nSelect objects: ");
}

int bvedSelectObjects(BvArray<BvDbObjectId>& ids, const wchar_t* prompt) {
  using Kind = BvEdInputEvent::Kind;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    return RTERROR;
  const bved_internal::InputContextScope context(BvEdInputContext::kSelectObjects);
  const SelectionInProgressScope inProgress(ids);
  bved_internal::printPrompt(prompt);
  while (true) {
    const std::optional<bved_internal::QueuedInput> input =
        bved_internal::InputDispatcher::instance().take({});
    if (!input || input->event.kind == Kind::Escape) {
      bved_internal::markCommandCancelled();
      return RTCAN;
    }
    const BvEdInputEvent& event = input->event;
    switch (event.kind) {
      case Kind::PostedCommand: return RTPOSTED;
      case Kind::Enter: return ids.isEmpty() ? RTNONE : RTNORM;
      case Kind::MouseMove:
      case Kind::MouseRelease: continue;
      case Kind::Selection: {
        const bool heldBefore = !ids.isEmpty();
        const bved_internal::FilteredPicks picks =
            bved_internal::filterPicks(*document, event.handles, ids);
        for (const BvDbObjectId& id : picks.added)
          ids.append(id);
        printFound(picks, heldBefore ? std::optional<int>(ids.length()) : std::nullopt);
        break;
      }
      default: bvutPrintf(L"\nPick objects by handle, or press Enter."); break;
    }
    bved_internal::printPrompt(prompt);
  }
}

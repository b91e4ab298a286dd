// Classifying picks: entity, note, media note, or an object that does not open.
#include "PickKinds.h"

#include "SelectionRules.h"

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>

namespace selection_filter_detail {

PickKinds::Found PickKinds::classify(BvDbObjectId id) const {
  BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
  // A failed open is marked known as well, so kind() does not try the object again.
  if (!entity)
    return {PickKind::Unopened, false, true};
  const PickKind kind = kindOfClass(entity->isA());
  if (kind == PickKind::Entity)
    return {kind, false, true};
  // The cast holds because kindOfClass gives a kind other than Entity only to classes derived from
  // QXNoteBase.
  return {kind, selection_rules::LeavesEverySelection(static_cast<const QXNoteBase&>(*entity)),
          true};
}

PickKind PickKinds::kindOfClass(const BvRxClass* objectClass) const {
  // Classes are matched by descriptor address; a short linear search is enough for the few met.
  for (const auto& [known, kind] : classKinds_)
    if (known == objectClass)
      return kind;
  PickKind kind = PickKind::Entity;
  if (objectClass->isDerivedFrom(QXNoteBase::desc()))
    kind = selection_rules::IsMediaNoteClass(*objectClass) ? PickKind::MediaNote : PickKind::Note;
  classKinds_.emplace_back(objectClass, kind);
  return kind;
}

// Only a reference to the array is kept, so it must outlive this object; each slot starts out not
// known.
PickKinds::PickKinds(const BvArray<BvDbObjectId>& picks)
    : picks_(picks), found_(slot(picks.length())) {}

PickKind PickKinds::kind(int index) const {
  Found& found = found_[slot(index)];
  if (!found.known)
    found = classify(picks_[index]);
  return found.kind;
}

}  // namespace selection_filter_detail

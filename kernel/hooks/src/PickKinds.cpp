// Classifying picks: entity, note, media note, or an object that does not open.
#include "PickKinds.h"

#include "SelectionRules.h"

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>

namespace selection_filter_detail {

PickKinds::Classification PickKinds::classify(BvDbObjectId id) const {
  BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
  if (!entity)
    return {};
  const PickKind kind = kindOfClass(entity->isA());
  if (kind == PickKind::Entity)
    return {kind, false};
  return {kind, selection_rules::LeavesEverySelection(static_cast<const QXNoteBase&>(*entity))};
}

PickKind PickKinds::kindOfClass(const BvRxClass* objectClass) const {
  for (const auto& [known, kind] : classKinds_)
    if (known == objectClass)
      return kind;
  PickKind kind = PickKind::Entity;
  if (objectClass->isDerivedFrom(QXNoteBase::desc()))
    kind = selection_rules::IsMediaNoteClass(*objectClass) ? PickKind::MediaNote : PickKind::Note;
  classKinds_.emplace_back(objectClass, kind);
  return kind;
}

PickKinds::PickKinds(const BvArray<BvDbObjectId>& picks)
    : picks_(picks), kinds_(static_cast<std::size_t>(picks.length()), PickKind::Unopened),
      known_(static_cast<std::size_t>(picks.length()), false),
      leavesSelection_(static_cast<std::size_t>(picks.length()), false) {}

PickKind PickKinds::kind(int index) const {
  const auto slot = static_cast<std::size_t>(index);
  if (!known_[slot]) {
    const Classification found = classify(picks_[index]);
    kinds_[slot] = found.kind;
    leavesSelection_[slot] = found.leavesSelection;
    known_[slot] = true;
  }
  return kinds_[slot];
}

}  // namespace selection_filter_detail

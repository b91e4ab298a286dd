// Classifying picks: entity, note, media note, or an object that does not open.
#include "PickKinds.h"

#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteVideo.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>

namespace selection_filter_detail {

namespace {

PickKind classify(BvDbObjectId id) {
  BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
  if (!entity)
    return PickKind::Unopened;
  if (!entity->isKindOf(QXNoteBase::desc()))
    return PickKind::Entity;
  // The voice note is a kind of picture note.
  return entity->isKindOf(QXNotePictrue::desc()) || entity->isKindOf(QXNoteVideo::desc())
             ? PickKind::MediaNote
             : PickKind::Note;
}

}  // namespace

PickKinds::PickKinds(const BvArray<BvDbObjectId>& picks)
    : picks_(picks), kinds_(static_cast<std::size_t>(picks.length()), PickKind::Unopened),
      known_(static_cast<std::size_t>(picks.length()), false) {}

PickKind PickKinds::kind(int index) const {
  const auto slot = static_cast<std::size_t>(index);
  if (!known_[slot]) {
    kinds_[slot] = classify(picks_[index]);
    known_[slot] = true;
  }
  return kinds_[slot];
}

}  // namespace selection_filter_detail

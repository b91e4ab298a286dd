// What keeps a note out of selections.
#include "SelectionRules.h"

#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteVideo.h>

namespace selection_rules {

// Both media tests end in one class check that follows derivation, so a class derived from either
// note class passes too.
bool IsMediaNote(const BvDbEntity& entity) { return IsMediaNoteClass(*entity.isA()); }

bool IsMediaNoteClass(const BvRxClass& objectClass) {
  return objectClass.isDerivedFrom(QXNotePictrue::desc()) ||
         objectClass.isDerivedFrom(QXNoteVideo::desc());
}

// One condition is enough: a visible note still stays out while its status is
// kVersionStatusNeedsNewerModule.
bool LeavesEverySelection(const QXNoteBase& note) {
  return note.GetVersionStatus() == kVersionStatusNeedsNewerModule ||
         note.visibility() == BvDb::kInvisible;
}

}  // namespace selection_rules

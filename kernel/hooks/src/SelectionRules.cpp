// What keeps a note out of selections.
#include "SelectionRules.h"

#include <notekind/NoteKinds.h>
#include <noteobject/QXNoteBase.h>

namespace selection_rules {

bool IsMediaNote(const BvDbEntity& entity) { return IsMediaNoteClass(*entity.isA()); }

bool IsMediaNoteClass(const BvRxClass& objectClass) {
  // A class without a row in the table of note kinds, such as a plain entity's, counts as not
  // media.
  const NoteKind* kind = FindNoteKindOfClass(objectClass);
  return kind != nullptr && kind->media;
}

// Either condition is enough: a note of a readable version still stays out while invisible.
bool LeavesEverySelection(const QXNoteBase& note) {
  return note.GetVersionStatus() == kVersionStatusNeedsNewerModule ||
         note.visibility() == BvDb::kInvisible;
}

}  // namespace selection_rules

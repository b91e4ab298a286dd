// What keeps a note out of selections, shared by the selection filter and the command guard.
#pragma once

class BvDbEntity;
class BvRxClass;
class QXNoteBase;

namespace selection_rules {

// A note of a media kind (picture, voice, video); the second asks about the objects of a class.
[[nodiscard]] bool IsMediaNote(const BvDbEntity& entity);
[[nodiscard]] bool IsMediaNoteClass(const BvRxClass& objectClass);
// A note written by a newer note module, or an invisible note: no selection holds it.
[[nodiscard]] bool LeavesEverySelection(const QXNoteBase& note);

}  // namespace selection_rules

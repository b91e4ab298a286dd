// What the notes of one collection share, read once per block or class instead of per note.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <unordered_map>

class BvRxClass;
class QXNoteBase;
struct NoteRecord;

namespace store_detail {

class NoteReadConstants {
public:
  // The owner block record's handle as text and the name of its layout (empty for a plain
  // block, both empty when the block cannot be opened), read at the first note of each block.
  struct OwnerNames {
    BvString spacename;
    BvString layoutname;
  };
  [[nodiscard]] const OwnerNames& ownerNames(BvDbObjectId blockId);
  // The note version each class answers (it follows a host setting), asked once per class.
  [[nodiscard]] int objectVersion(const QXNoteBase& note);

private:
  std::unordered_map<BvDbObjectId, OwnerNames> owners_;
  std::unordered_map<const BvRxClass*, int> versions_;
};

// The public RecordFromNote with the constants of the collection it belongs to.
[[nodiscard]] NoteRecord RecordFromNote(const QXNoteBase* note, NoteReadConstants& constants);

}  // namespace store_detail

// Putting a loaded note into the block its record names, and erasing the notes a load replaces.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvDbObjectId.h>

class QXNoteBase;

namespace store_detail {

// Appends the note to the block record the record's handle names, or to the block record of the
// layout it names; true when the note became resident. While model space was current at the
// start of the load, a note for a layout is appended with that layout current.
[[nodiscard]] bool AppendByHandle(const NoteRecord& record, QXNoteBase* note,
                                  bool modelSpaceCurrent);
[[nodiscard]] bool AppendByLayoutName(const NoteRecord& record, QXNoteBase* note,
                                      bool modelSpaceCurrent);
// True when the object could be opened for write (and was erased).
[[nodiscard]] bool EraseNote(BvDbObjectId id);

}  // namespace store_detail

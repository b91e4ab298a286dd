// What every note of one load takes alike, looked up once per load instead of once per note.
#pragma once

#include <notekind/NoteLinetypes.h>

#include <bvad/BvDbObjectId.h>

#include <optional>

class QXNoteBase;
struct NoteRecord;

namespace store_detail {

class NoteLoadConstants {
public:
  // The note text style, asked for at the first note (which may create it) and kept.
  [[nodiscard]] BvDbObjectId textStyle();
  // The linetypes, each looked up at the first note that names it.
  [[nodiscard]] NoteLinetypes& linetypes() { return linetypes_; }

private:
  std::optional<BvDbObjectId> textStyle_;
  NoteLinetypes linetypes_;
};

// The public NoteFromRecord with the constants of the load it belongs to.
void NoteFromRecord(const NoteRecord& record, QXNoteBase* note, NoteLoadConstants& constants);

}  // namespace store_detail

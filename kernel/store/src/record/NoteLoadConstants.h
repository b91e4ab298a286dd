// What every note of one load takes alike, looked up once per load instead of once per note.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <optional>
#include <unordered_map>

class QXNoteBase;
struct NoteRecord;

namespace store_detail {

class NoteLoadConstants {
public:
  // The note text style, asked for at the first note (which may create it) and kept.
  [[nodiscard]] BvDbObjectId textStyle();
  // Gives the note the linetype of that name: the first note of each name looks it up in the
  // host, the later ones take the record it found (or, when it found none, stay as they are).
  void applyLinetype(QXNoteBase& note, const BvString& name);

private:
  std::optional<BvDbObjectId> textStyle_;
  std::unordered_map<BvString, std::optional<BvDbObjectId>> linetypes_;
};

// NoteStore::NoteFromRecord with the constants of the load it belongs to.
void NoteFromRecord(const NoteRecord& record, QXNoteBase* note, NoteLoadConstants& constants);

}  // namespace store_detail

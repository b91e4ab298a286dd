// Giving a note the drawing created a new ID when another program took its ID meanwhile.
#include "save/CreatedNoteIds.h"

#include <store/NoteIdIndex.h>
#include <store/NoteStore.h>
#include <store/record/NoteJsonMembers.h>

#include <drawing/NoteLayerLock.h>
#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace store_detail {
namespace {

// The identity of an element as the reader gives it, without leaving a trace in the element;
// empty for an element whose identity cannot be read.
BvString identityOf(const Json::Value& element) {
  try {
    const std::optional<NoteStore::NumericId> id = NoteStore::ReadNumericId(element);
    if (id && id->identifying)
      return id->text;
    const Json::Value& localId = element[NoteJson::kLocalId];
    return localId.isNull() ? BvString() : NoteStore::FromUtf8(localId.asString());
  } catch (const Json::Exception&) {
    return {};
  }
}

void renameNote(const BvDbObjectId& noteId, const BvString& newId) {
  const NoteLayerUnlock unlocked;
  BvDbObjectPointer<QXNoteBase> note(noteId, BvDb::kForWrite);
  if (note)
    note->SetID(newId);
}

}  // namespace

std::int32_t RenameClashingCreatedNotes(std::vector<NoteRecord>& drawingRecords,
                                        const std::vector<BvDbObjectId>& noteIds,
                                        const std::vector<NoteRecord>& baseline,
                                        const Json::Value& document, std::int32_t highestNoteId) {
  std::unordered_set<BvString> held;
  for (const NoteRecord& record : baseline)
    held.insert(record.localId);
  std::unordered_set<BvString> inFile;
  std::int32_t highest = highestNoteId;
  for (const Json::Value& element : document) {
    const BvString identity = identityOf(element);
    inFile.insert(identity);
    highest = std::max(highest, NoteIdValue(identity));
  }
  for (const NoteRecord& record : drawingRecords)
    highest = std::max(highest, NoteIdValue(record.localId));

  for (std::size_t i = 0; i < drawingRecords.size(); ++i) {
    NoteRecord& record = drawingRecords[i];
    if (held.contains(record.localId) || !inFile.contains(record.localId) ||
        highest >= NoteStore::kHighestUsableNoteId)
      continue;
    record.localId = std::to_wstring(++highest);
    if (i < noteIds.size())
      renameNote(noteIds[i], record.localId);
  }
  return highest;
}

}  // namespace store_detail

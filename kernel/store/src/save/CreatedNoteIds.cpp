// Giving a note the drawing created a new ID when another program took its ID meanwhile.
#include "save/CreatedNoteIds.h"

#include <store/NoteIdIndex.h>
#include <store/record/NoteJsonMembers.h>
#include <store/record/RecordJson.h>
#include <store/record/TextEncoding.h>
#include <store/record/UsableNoteId.h>

#include "record/LeadingNumber.h"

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
    const std::optional<NumericNoteId> id = ReadNumericNoteId(element);
    if (id && id->identifying)
      return id->text;
    const Json::Value& localId = element[NoteJson::kLocalId];
    return localId.isNull() ? BvString() : FromUtf8(localId.asString());
  } catch (const Json::Exception&) {
    return {};
  }
}

// NoteIdValue(identityOf(element)), read from the element without making the identity text.
std::int32_t identityValueOf(const Json::Value& element) {
  try {
    const std::optional<NumericNoteId> id = ReadNumericNoteId(element);
    if (id && id->identifying)
      return id->noteNumber;
    const Json::Value& localId = element[NoteJson::kLocalId];
    if (localId.isNull())
      return 0;
    // Past its ASCII blanks, sign and digits an ID holds no more number, in any encoding.
    const std::int32_t value = LeadingInt(localId.asString());
    return value <= kHighestUsableNoteId ? value : 0;
  } catch (const Json::Exception&) {
    return 0;
  }
}

bool isDeletionMarker(const Json::Value& element) {
  if (!element.isObject())
    return false;
  const Json::Value& state = element[NoteJson::kState];
  return state.isInt() && state.asInt() == NoteStateDeleted;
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
                                        const std::vector<BvString>& droppedIds,
                                        const Json::Value& document, std::int32_t highestNoteId) {
  std::int32_t highest = highestNoteId;
  for (const Json::Value& element : document)
    highest = std::max(highest, identityValueOf(element));
  for (const NoteRecord& record : drawingRecords)
    highest = std::max(highest, NoteIdValue(record.localId));

  // The notes created in the drawing: most drawings hold their notes in the baseline's order,
  // so only a record that differs from the baseline's at its place is looked up.
  std::unordered_set<BvString> held;
  std::vector<std::size_t> created;
  for (std::size_t i = 0; i < drawingRecords.size(); ++i) {
    if (i < baseline.size() && drawingRecords[i].localId == baseline[i].localId)
      continue;
    if (held.empty())
      for (const NoteRecord& record : baseline)
        held.insert(record.localId);
    if (!held.contains(drawingRecords[i].localId))
      created.push_back(i);
  }
  if (created.empty())
    return highest;

  // The IDs of the file's notes, and apart the IDs it holds only as deletion markers.
  std::unordered_set<BvString> inFile;
  std::unordered_set<BvString> markedDeleted;
  for (const Json::Value& element : document)
    (isDeletionMarker(element) ? markedDeleted : inFile).insert(identityOf(element));
  const std::unordered_set<BvString> dropped(droppedIds.begin(), droppedIds.end());
  const auto clashes = [&](const BvString& id) {
    return inFile.contains(id) || (markedDeleted.contains(id) && !dropped.contains(id));
  };
  for (const std::size_t i : created) {
    NoteRecord& record = drawingRecords[i];
    if (!clashes(record.localId) || highest >= kHighestUsableNoteId)
      continue;
    record.localId = std::to_wstring(++highest);
    if (i < noteIds.size())
      renameNote(noteIds[i], record.localId);
  }
  return highest;
}

}  // namespace store_detail

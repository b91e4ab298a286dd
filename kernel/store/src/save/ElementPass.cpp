// Applying records to a data file's document element by element, keeping what the module does
// not write.
#include <notekind/NoteTypeNames.h>
#include <store/record/NoteJsonMembers.h>
#include <store/record/RecordJson.h>
#include <store/record/TextEncoding.h>

#include "save/NewMediaElements.h"
#include "save/RecordIdIndex.h"
#include "save/SaveSteps.h"

#include <string>

namespace store_detail {
namespace {

// The identity the reader gives an element: its numeric "id" when that is 1 or more, otherwise
// its "localId". Looking at a member the element lacks leaves it there as null, and the file
// keeps that trace.
BvString elementIdentity(Json::Value& element, bool& hasNumericId) {
  (void)element[NoteJson::kId];  // the trace; the reading below leaves none
  const std::optional<NumericNoteId> id = ReadNumericNoteId(element);
  hasNumericId = id && id->identifying;
  if (hasNumericId)
    return id->text;
  const Json::Value& localId = element[NoteJson::kLocalId];
  return localId.isNull() ? BvString() : FromUtf8(localId.asString());
}

bool isKnownNoteElement(Json::Value& element) {
  const Json::Value& typeName = element[NoteJson::kNoteType];
  return !typeName.isNull() && NoteTypeFromName(typeName.asCString()) != NoteTypeNone;
}

Json::Value newElement(const NoteRecord& record) {
  Json::Value element(Json::objectValue);
  RecordToJson(element, record);
  // Only a new element gets the inner array of a media note; an existing one keeps its own.
  if (Json::Value files = InnerMediaContent(record); !files.isNull())
    element[NoteJson::kContent][NoteJson::kContent] = std::move(files);
  element[NoteJson::kState] = Json::Value(static_cast<Json::Int>(NoteStateAdded));
  element[NoteJson::kLocalId] = Json::Value(ToUtf8(record.localId));
  return element;
}

// A record that the element pass did not meet becomes a new element, unless it stands for a
// deleted note (writing that one would bring the note back as added) or has no note type (its
// element, which the pass leaves alone, is all there is of it).
void appendUnmetRecords(Json::Value& root, const std::vector<NoteRecord>& records,
                        const RecordIdIndex& pending) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!pending.isTaken(i) && records[i].state != NoteStateDeleted &&
        records[i].noteType != NoteTypeNone)
      root.append(newElement(records[i]));
  }
}

}  // namespace

bool ApplyRecordsToDocument(Json::Value& root, const std::vector<NoteRecord>& records,
                            const std::vector<Json::ArrayIndex>& unreadable,
                            UnmatchedElements unmatched) {
  auto nextUnreadable = unreadable.begin();
  RecordIdIndex pending(records);
  // Elements that stay move down over the ones removed; the array is cut to size at the end.
  Json::ArrayIndex kept = 0;
  auto keep = [&root, &kept](Json::ArrayIndex index) {
    if (kept != index)
      root[kept] = std::move(root[index]);
    ++kept;
  };
  try {
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
      Json::Value& element = root[i];
      if (nextUnreadable != unreadable.end() && *nextUnreadable == i) {
        ++nextUnreadable;
        keep(i);
        continue;
      }
      if (!isKnownNoteElement(element)) {
        keep(i);
        continue;
      }
      bool hasNumericId = false;
      const BvString identity = elementIdentity(element, hasNumericId);
      const std::optional<std::size_t> match = pending.takeFirst(identity);
      if (!match) {
        if (unmatched == UnmatchedElements::kMarkDeleted)
          element[NoteJson::kState] = Json::Value(static_cast<Json::Int>(NoteStateDeleted));
        keep(i);
        continue;
      }
      const NoteRecord& record = records[*match];
      if (record.state == NoteStateDeleted && !hasNumericId)
        continue;  // a deleted note without a numeric identity leaves the array
      if (record.state == NoteStateAdded || record.state == NoteStateModified ||
          record.state == NoteStateDeleted)
        RecordToJson(element, record);
      keep(i);
    }
  } catch (const Json::Exception&) {
    return false;
  }
  root.resize(kept);
  appendUnmetRecords(root, records, pending);
  return true;
}

Json::Value NewDocumentFromRecords(const std::vector<NoteRecord>& records) {
  Json::Value root(Json::arrayValue);
  for (const NoteRecord& record : records) {
    if (record.state != NoteStateDeleted)
      root.append(newElement(record));
  }
  return root;
}

}  // namespace store_detail

// Giving a note the drawing created a new ID when another program took its ID meanwhile.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvDbObjectId.h>

#include <json/value.h>

#include <cstdint>
#include <vector>

namespace store_detail {

// A drawing note whose ID is not in the baseline was created in the drawing. When a file
// element has that ID, the element is one this drawing never held (another viewer created it
// meanwhile): the note gets a fresh ID above every ID of both and above highestNoteId, in its
// record and in its note entity. A note back under one of droppedIds (the drawing's own notes,
// which its saves marked deleted) whose element is still only that deletion marker keeps its
// ID. noteIds runs with drawingRecords. Answers the highest ID given.
std::int32_t RenameClashingCreatedNotes(std::vector<NoteRecord>& drawingRecords,
                                        const std::vector<BvDbObjectId>& noteIds,
                                        const std::vector<NoteRecord>& baseline,
                                        const std::vector<BvString>& droppedIds,
                                        const Json::Value& document, std::int32_t highestNoteId);

}  // namespace store_detail

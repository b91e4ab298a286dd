// What a media note written as a new element takes from the data file it came from.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <span>
#include <vector>

namespace store_detail {

// A note record of the drawing knows its media files only by local path: the stored names and
// download keys exist only in a data file. Each media record of newRecords (the records to be
// written as new elements) takes them from the first record of sourceMedia with its ID (the
// media records of the drawing the notes came from), and the local files that exist are copied
// into targetFolder when it has none of that name yet. A media record without a source is left
// as it is; the answer holds the IDs of those, in order.
[[nodiscard]] std::vector<BvString>
CompleteNewMediaRecords(std::span<NoteRecord> newRecords,
                        const std::vector<NoteRecord>& sourceMedia, const BvString& targetFolder);

// The inner "content" array of a media record that knows its stored files; null when it knows
// none (the element then gets no array).
[[nodiscard]] Json::Value InnerMediaContent(const NoteRecord& record);

}  // namespace store_detail

// A note object of the data file read into a NoteRecord and written from one.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

#include <cstdint>
#include <optional>

// The "id" of a note object when present: any integer, kept whole (the JSON library's
// accessor throws Json::LogicError for a member that is no number).
struct NumericNoteId {
  BvString text;                // its decimal form
  bool identifying = false;     // 1 or more: the "id" names the note; otherwise "localId" does
  std::int32_t noteNumber = 0;  // the value when it can be a note ID of its own, otherwise 0
};
[[nodiscard]] std::optional<NumericNoteId> ReadNumericNoteId(const Json::Value& element);

// One note object as the reader reads it.
struct NoteElementRead {
  bool readable = true;              // false: a member has a JSON type the accessors cannot convert
  std::optional<NoteRecord> record;  // none when the element is skipped or unreadable
  std::int32_t highestId = 0;        // the highest usable note ID it names; 0 for none
};
// Media paths are made local against noteFolder.
[[nodiscard]] NoteElementRead RecordFromJson(const Json::Value& element,
                                             const BvString& noteFolder);
// Writes the record's members into object (an object or null), keeping every other member.
void RecordToJson(Json::Value& object, const NoteRecord& record);

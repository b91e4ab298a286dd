// NoteIdIndex: the numeric values of the note IDs of one drawing, kept up to date as notes are
// appended, erased, unerased and changed, so that the highest one is known without opening
// every note.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <cstdint>
#include <set>
#include <unordered_map>

// The number a note's ID text stands for, read as the C library's _wtoi reads it: leading
// blanks skipped, an optional sign, digits up to the first other character; no digits give 0.
// A value above 2147483646 counts as 0, so that the next ID after the highest still fits.
[[nodiscard]] std::int32_t NoteIdValue(const BvString& id);

class NoteIdIndex {
public:
  // Whether the index holds every note of its drawing; until it is filled, changes are not kept
  // (filling reads the drawing as it is then).
  [[nodiscard]] bool IsFilled() const { return filled_; }
  void MarkFilled() { filled_ = true; }

  // The note object has this ID value now (added, or changed).
  void Set(BvDbObjectId note, std::int32_t value);
  // The note object no longer counts (erased); nothing happens for an object not held.
  void Remove(BvDbObjectId note);
  [[nodiscard]] bool Holds(BvDbObjectId note) const { return valueOf_.contains(note); }

  // The highest value held; 0 when there is none or every one is below 0.
  [[nodiscard]] std::int32_t Highest() const;

private:
  bool filled_ = false;
  std::unordered_map<BvDbObjectId, std::int32_t> valueOf_;
  std::multiset<std::int32_t> values_;
};

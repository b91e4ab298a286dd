// The groups of "content" members each kind of note carries in the data file, as the store's
// rows of the note kinds give them.
#pragma once

#include <notekind/NoteType.h>

// The groups a drawn kind carries. A media kind (the kind table's media flag) carries its own
// instead: "position", the marker colour as "linecolor" and the inner file array.
enum NoteContent : unsigned {
  kStrokeMembers = 1u << 0,      // lineweight, linetype, linecolor
  kBackgroundMembers = 1u << 1,  // hatchcolor, drawbackground
  kEndPointMembers = 1u << 2,    // ptstart, ptend
  kRotationMember = 1u << 3,     // rotation
  kTextMembers = 1u << 4,        // textcolor, textsize, text, textposition
  kPointListMembers = 1u << 5,   // closed, ptlist
};
// A media kind carries none of those groups.
inline constexpr unsigned kMediaContent = 0;

// A record without a known type carries the stroke members only.
inline constexpr unsigned kTypelessContent = kStrokeMembers;

// The groups the notes of a type carry; kTypelessContent for NoteTypeNone or any value outside
// the table.
[[nodiscard]] unsigned NoteContentOf(NoteType type);

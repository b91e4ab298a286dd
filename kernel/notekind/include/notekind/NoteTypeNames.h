// The names the data file gives the note types: the kind table's data-file names, both ways.
#pragma once

#include <notekind/NoteType.h>

#include <string_view>

// Exact, case-sensitive; NoteTypeNone for any other text.
[[nodiscard]] NoteType NoteTypeFromName(std::string_view name);
// Empty for a value outside the known types.
[[nodiscard]] std::string_view NoteTypeName(NoteType type);

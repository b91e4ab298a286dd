// The range of note IDs the module hands out and counts on.
#pragma once

#include <cstdint>

// The largest value a note ID may have, so that the next one still fits.
inline constexpr std::int32_t kHighestUsableNoteId = 2147483646;

// The word of a note's kind in the notes list.
#pragma once

#include <string>

class QXNoteBase;

// "line", "arrow", "rectangle", "ellipse", "freehand", "cloud", "text", "leader", "picture",
// "voice" or "video".
[[nodiscard]] std::string noteKindWord(const QXNoteBase& note);

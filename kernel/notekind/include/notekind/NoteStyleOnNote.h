// A note style given to a note entity and read from one: the one mapping between the style
// value and the entity's setters and getters, for every kind of note.
#pragma once

#include <notekind/NoteStyle.h>

class NoteLinetypes;
class QXNoteBase;

// Sets every member of the style on the note; the linetype goes through linetypes, which may
// serve many notes.
void ApplyNoteStyle(const NoteStyle& style, QXNoteBase& note, NoteLinetypes& linetypes);
// The note's style; the background switch reads as 1 or 0.
[[nodiscard]] NoteStyle ReadNoteStyle(const QXNoteBase& note);

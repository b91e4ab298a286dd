// The note style on a note entity.
#include <notekind/NoteStyleOnNote.h>

#include <notekind/NoteLinetypes.h>

#include <noteobject/QXNoteBase.h>

void ApplyNoteStyle(const NoteStyle& style, QXNoteBase& note, NoteLinetypes& linetypes) {
  // When the host does not find the name, the note keeps its linetype, and ReadNoteStyle then
  // returns that one.
  linetypes.apply(note, style.linetype);
  note.SetLineWeight(style.lineWeight);
  (void)note.setColorIndex(style.color, true);
  // Any non-zero number means on, so a 2 reads back as 1.
  note.SetDrawBackgroud(style.drawBackground != 0);
  note.SetHatchColorIndex(style.backgroundColor);
  note.SetTextColorIndex(style.textColor);
}

NoteStyle ReadNoteStyle(const QXNoteBase& note) {
  // Designated initialisers must follow the order of NoteStyle's members.
  return {.linetype = note.linetype(),
          .lineWeight = note.GetLineWeight(),
          .color = note.colorIndex(),
          .drawBackground = note.IsDrawBackgroud() ? 1 : 0,
          .backgroundColor = note.GetHatchColorIndex(),
          .textColor = note.GetTextColorIndex()};
}

// The display properties of notes on the host's note property panel: a new note's while the jig
// waits for the first point, the properties remembered per note type, and drawn notes' values.
#pragma once

#include <notekind/NoteStyle.h>
#include <notekind/NoteType.h>

class NoteStore;
class QXNoteBase;

// Shows the note property panel for a note type, with the type's properties remembered in store
// (or the built-in defaults), while it lives; nothing without the host's note service.
class NotePanelScope {
public:
  NotePanelScope(const NoteStore& store, NoteType type);
  // The panel with the given categories (CQxNotePropertyPanel::Category bits), showing the
  // style's values of them.
  NotePanelScope(int categories, const NoteStyle& style);
  ~NotePanelScope() { End(); }
  NotePanelScope(const NotePanelScope&) = delete;
  NotePanelScope& operator=(const NotePanelScope&) = delete;

  // Hides the panel.
  void End();
};

// The style with the panel's values of the categories in place of its own; the style as it is
// without the host's note service.
[[nodiscard]] NoteStyle NotePanelStyle(int categories, NoteStyle style);

// Gives the note the built-in defaults, with the values of the type's categories taken from the
// panel, and remembers them for the type in store. Always true.
bool ApplyDefaultProperties(NoteStore& store, NoteType type, QXNoteBase* note);

// The display properties of a new note: the host's note property panel while the jig waits for
// the first point, and the properties remembered per note type.
#pragma once

#include <notekind/NoteType.h>

class NoteStore;
class QXNoteBase;

// Shows the note property panel for a note type, with the type's properties remembered in store
// (or the built-in defaults), while it lives; nothing without the host's note service.
class NotePanelScope {
public:
  NotePanelScope(const NoteStore& store, NoteType type);
  ~NotePanelScope() { End(); }
  NotePanelScope(const NotePanelScope&) = delete;
  NotePanelScope& operator=(const NotePanelScope&) = delete;

  // Hides the panel.
  void End();
};

// Gives the note the built-in defaults, with the values of the type's categories taken from the
// panel, and remembers them for the type in store. Always true.
bool ApplyDefaultProperties(NoteStore& store, NoteType type, QXNoteBase* note);

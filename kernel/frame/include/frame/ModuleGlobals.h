// The module's global objects that other parts of the module reach.
#pragma once

#include <frame/ModuleContext.h>
#include <host/ModuleState.h>

class CNoteDatabaseReactor;
class NoteDocMagReactor;
class NoteEditorReactor;
class NoteSSGetFilterEx;
class SelectedNotesPanel;

// What the command handlers and callbacks work with: the one note store.
extern const ModuleContext g_moduleContext;
// The document-manager, editor and database reactors the module adds to the host.
extern NoteDocMagReactor g_noteDocMagReactor;
extern NoteEditorReactor g_noteEditorReactor;
extern CNoteDatabaseReactor g_noteDatabaseReactor;
// The editor reactor that shows a window's note property panel for the selected notes.
extern SelectedNotesPanel g_selectedNotesPanel;
// The selection filter attached to each loaded drawing's document.
extern NoteSSGetFilterEx g_noteSelectionFilter;

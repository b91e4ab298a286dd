// The module's global objects that other parts of the module reach.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvUiTypes.h>

class CNoteDatabaseReactor;
class NoteDocMagReactor;
class NoteEditorReactor;

// The document-manager, editor and database reactors the module adds to the host.
extern NoteDocMagReactor g_noteDocMagReactor;
extern NoteEditorReactor g_noteEditorReactor;
extern CNoteDatabaseReactor g_noteDatabaseReactor;

// The text or leader note whose text QXNEDITT edits; the double-click on such a note sets it.
extern BvDbObjectId g_editNoteId;

// The handle under which the module's dialog resources are registered with the host's user
// interface; null when the registration failed when the library was loaded.
[[nodiscard]] HINSTANCE ModuleResourceHandle();

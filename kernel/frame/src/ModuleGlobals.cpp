// The module's global objects, constructed in this order when the library is loaded and
// destroyed in the reverse order when it is unloaded. The last of them attaches the module to
// the host's user interface after all the others exist, and detaches it before they go.
#include <frame/ModuleGlobals.h>

#include <dialogs/ModuleDialogTemplates.h>
#include <hooks/CNoteDatabaseReactor.h>
#include <hooks/NoteDocMagReactor.h>
#include <hooks/NoteEditorReactor.h>
#include <hooks/NoteSSGetFilterEx.h>
#include <hooks/SelectionVerdicts.h>
#include <host/ModuleFault.h>
#include <host/ModuleFile.h>
#include <host/ModuleResourceScope.h>
#include <store/NoteStore.h>

#include "SelectedNotesPanel.h"

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiResource.h>

// The one place the note store is reached by its accessor: everything else gets it from here.
const ModuleContext g_moduleContext{GetNoteStore()};

// The database reactor is constructed last; the document-manager reactor only keeps its address,
// as the filter and the editor reactor keep the address of the current command name.
NoteDocMagReactor g_noteDocMagReactor(g_noteDatabaseReactor, g_moduleContext.store);
namespace {
// What the selection filter found out about the picks it kept, read by the editor reactor.
SelectionVerdicts g_selectionVerdicts;
}  // namespace
NoteSSGetFilterEx g_noteSelectionFilter(g_currentCommandName, g_selectionVerdicts,
                                        g_moduleContext.store);
NoteEditorReactor g_noteEditorReactor(g_currentCommandName, g_selectionVerdicts,
                                      g_moduleContext.store);
// Told after the editor reactor, which may first take notes out of the pick-first set.
SelectedNotesPanel g_selectedNotesPanel;

BvDbObjectId g_editNoteId;
BvString g_currentCommandName;

bool g_mouseReleased = false;

CNoteDatabaseReactor g_noteDatabaseReactor(g_moduleContext.store);

namespace {

void attachModule() noexcept {
  RunGuarded("registering the dialog resources", [] {
    if (const HINSTANCE instance = ModuleInstanceHandle(); instance != nullptr) {
      bvuiRegisterResources(instance, ModuleDialogTemplates());
      SetModuleResourceHandle(instance);
    }
  });
  InitBvUiDLL();
}

void detachModule() noexcept {
  const HINSTANCE registered = ModuleResourceHandle();
  if (registered == nullptr)
    return;
  bvuiUnregisterResources(registered);
  SetModuleResourceHandle(nullptr);
}

// Attaches when the library is loaded and detaches when it is unloaded.
struct ProcessAttachment {
  ProcessAttachment() { attachModule(); }
  ~ProcessAttachment() { detachModule(); }
  ProcessAttachment(const ProcessAttachment&) = delete;
  ProcessAttachment& operator=(const ProcessAttachment&) = delete;
};

const ProcessAttachment g_processAttachment;

}  // namespace

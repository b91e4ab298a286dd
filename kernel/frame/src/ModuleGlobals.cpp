// The module's global objects, constructed in this order when the library is loaded and
// destroyed in the reverse order when it is unloaded. The last of them attaches the module to
// the host's user interface after all the others exist, and detaches it before they go.
#include <frame/ModuleGlobals.h>

#include <frame/ModuleFault.h>

#include <host/ModuleFile.h>
#include <reactors/CNoteDatabaseReactor.h>
#include <reactors/NoteDocMagReactor.h>
#include <reactors/NoteEditorReactor.h>
#include <ui/ModuleDialogTemplates.h>

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiResource.h>

namespace {

// The module's registration with the host's user interface.
struct ModuleResourceRecord {
  bool attached = false;
  // The handle the module's own dialog templates are registered under.
  HINSTANCE moduleResourceHandle = nullptr;
};

ModuleResourceRecord g_moduleResources;

}  // namespace

// The database reactor is constructed last; the document-manager reactor only keeps its address.
NoteDocMagReactor g_noteDocMagReactor(g_noteDatabaseReactor);
NoteEditorReactor g_noteEditorReactor;

BvDbObjectId g_editNoteId;

CNoteDatabaseReactor g_noteDatabaseReactor;

namespace {

void attachModule() noexcept {
  RunGuarded("registering the dialog resources", [] {
    if (const HINSTANCE instance = ModuleInstanceHandle(); instance != nullptr) {
      bvuiRegisterResources(instance, ModuleDialogTemplates());
      g_moduleResources = {true, instance};
    }
  });
  InitBvUiDLL();
}

void detachModule() noexcept {
  if (!g_moduleResources.attached)
    return;
  bvuiUnregisterResources(g_moduleResources.moduleResourceHandle);
  g_moduleResources.attached = false;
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

HINSTANCE ModuleResourceHandle() { return g_moduleResources.moduleResourceHandle; }

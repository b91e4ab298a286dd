// The host's messages to the module, each handled in the order of its steps.
#include <frame/ModuleEntryPoint.h>

#include "Texts.h"

#include <host/ModuleFault.h>

#include <drawing/NoteEnvironment.h>
#include <frame/LoadSaveCommands.h>
#include <frame/ModuleGlobals.h>
#include <frame/NoteCommands.h>
#include <hooks/NoteDocMagReactor.h>
#include <hooks/NoteEditorReactor.h>
#include <store/NoteStore.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEditor.h>
#include <bvad/BvRxDictionary.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>
#include <bvad/QxGlSystem.h>

namespace {

BvEditor* hostEditor() { return BvEditor::cast(bvrxSysRegistry()->at(L"BvEditor")); }

// Whether the working drawing has a file name.
bool drawingIsTitled() {
  BvResbuf titled;
  return bvedGetVar(L"DWGTITLED", &titled) == RTNORM && titled.int16 != 0;
}

void initApplication(void* appId) {
  bvrxUnlockApplication(appId);
  if (auto* linker = BvRxDynamicLinker::cast(bvrxSysRegistry()->at(L"DynamicLinker"));
      linker != nullptr) {
    [[maybe_unused]] const bool registered = linker->registerAppMDIAware(appId);
  }
  RegisterNoteCommands();
  if (CQxNoteService* service = bvNoteService(); service != nullptr) {
    service->SetLoadNotesCallback(&LoadNotesCallback);
    service->SetSaveNotesCallback(&SaveNotesCallback);
  }
  if (BvEditor* editor = hostEditor(); editor != nullptr)
    editor->addReactor(&g_noteEditorReactor);
  bvDocManagerPtr()->addReactor(&g_noteDocMagReactor);
}

void unloadApplication() {
  if (BvEditor* editor = hostEditor(); editor != nullptr)
    editor->removeReactor(&g_noteEditorReactor);
  bvDocManagerPtr()->removeReactor(&g_noteDocMagReactor);
  RemoveNoteCommands();
}

void drawingLoaded() {
  InitNoteEnvironment();
  if (!drawingIsTitled())
    return;
  NoteStore& store = GetNoteStore();
  store.ReloadDrawingNotes();
  if (store.NewerVersionFound())
    (void)bvuiMessageBox(kpsw_bvadMainWnd(), frame_texts::kNewerNotesNotice,
                         frame_texts::kVersionNoticeTitle, BvUiMessageButtons::Ok);
}

}  // namespace

int ModuleEntryPoint(int message, void* appId) noexcept {
  RunGuarded("entry point", [message, appId] {
    switch (message) {
      case BvRx::kInitAppMsg: initApplication(appId); break;
      case BvRx::kUnloadAppMsg: unloadApplication(); break;
      case BvRx::kLoadDwgMsg: drawingLoaded(); break;
      default: break;
    }
  });
  return 0;
}

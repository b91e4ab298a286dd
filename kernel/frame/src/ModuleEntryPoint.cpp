// The host's messages to the module, each handled in the order of its steps.
#include <frame/ModuleEntryPoint.h>

#include "FollowedNotes.h"
#include "SelectedNotesPanel.h"
#include "Texts.h"

#include <host/ModuleFault.h>

#include <creation/FreeDrawJigs.h>
#include <drawing/NoteEnvironment.h>
#include <drawing/WorkingDatabase.h>
#include <frame/LoadSaveCommands.h>
#include <frame/ModuleGlobals.h>
#include <frame/NoteCommands.h>
#include <hooks/NoteDblClickEdit.h>
#include <hooks/NoteDocMagReactor.h>
#include <hooks/NoteEditorReactor.h>
#include <hooks/NoteSSGetFilterEx.h>
#include <notekind/NoteKinds.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/identity/NoteFolderIdentity.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEditor.h>
#include <bvad/BvRxDictionary.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>
#include <bvad/QxGlSystem.h>

#include <memory>

namespace {

// The double-click handler, attached from initialisation to unloading to the class of every
// note kind a double-click opens a viewer for.
std::unique_ptr<NoteDblClickEdit> g_noteDblClickEdit;

// One handler object serves all the kinds: each class gets the same bare pointer, while
// g_noteDblClickEdit keeps the ownership. detachDoubleClickHandler() picks the classes by the same
// viewer test, so the two tests must change together, or a class would keep a pointer to a
// destroyed handler.
void attachDoubleClickHandler() {
  g_noteDblClickEdit = std::make_unique<NoteDblClickEdit>(g_editNoteId, g_moduleContext.store);
  for (const NoteKind& kind : NoteKinds()) {
    if (kind.viewer != NoteViewer::None)
      kind.noteClass()->addX(BvDbDoubleClickEdit::desc(), g_noteDblClickEdit.get());
  }
}

void detachDoubleClickHandler() {
  for (const NoteKind& kind : NoteKinds()) {
    if (kind.viewer != NoteViewer::None)
      kind.noteClass()->delX(BvDbDoubleClickEdit::desc());
  }
  // Destroyed only after the loop has taken it off the classes, which hold no ownership of it.
  g_noteDblClickEdit.reset();
}

// Looked up anew on each call and not kept. Both callers test the result for null and then go on
// without the editor's reactors.
BvEditor* hostEditor() { return BvEditor::cast(bvrxSysRegistry()->at(L"BvEditor")); }

// Whether the working drawing has a file name.
bool drawingIsTitled() {
  BvResbuf titled;
  // A variable that cannot be read counts as untitled, so loadTitledDrawingNotes() then leaves the
  // drawing alone.
  return bvedGetVar(L"DWGTITLED", &titled) == RTNORM && titled.int16 != 0;
}

void initApplication(void* appId) {
  bvrxUnlockApplication(appId);
  if (auto* linker = BvRxDynamicLinker::cast(bvrxSysRegistry()->at(L"DynamicLinker"));
      linker != nullptr) {
    [[maybe_unused]] const bool registered = linker->registerAppMDIAware(appId);
  }
  RegisterNoteCommands();
  // Without the service the callbacks are left out, and the rest of the initialisation still runs.
  if (CQxNoteService* service = bvNoteService(); service != nullptr) {
    service->SetLoadNotesCallback(&LoadNotesCallback);
    service->SetSaveNotesCallback(&SaveNotesCallback);
    service->SetNotesChangedQuery(&NotesChangedQuery);
  }
  attachDoubleClickHandler();
  if (BvEditor* editor = hostEditor(); editor != nullptr) {
    // The order of these two additions counts: the other way round, the panel could show notes
    // that the editor reactor is about to take out of the pick-first set.
    editor->addReactor(&g_noteEditorReactor);
    editor->addReactor(&g_selectedNotesPanel);
  }
  bvDocManagerPtr()->addReactor(&g_noteDocMagReactor);
}

// The reactors, the query and the double-click handler all live in this library, while the host
// holds only their addresses. They are withdrawn here, before the library goes, since a pointer
// left behind would lead into memory that is no longer there.
void unloadApplication() {
  if (BvEditor* editor = hostEditor(); editor != nullptr) {
    editor->removeReactor(&g_selectedNotesPanel);
    editor->removeReactor(&g_noteEditorReactor);
  }
  // Ended after its removal as a reactor, so no editor message reaches the panel once it has
  // ended.
  g_selectedNotesPanel.End();
  bvDocManagerPtr()->removeReactor(&g_noteDocMagReactor);
  if (CQxNoteService* service = bvNoteService(); service != nullptr)
    service->SetNotesChangedQuery(nullptr);
  // Closing documents goes unheard from now on: no ID index may outlive its drawing.
  g_moduleContext.store.StopTrackingNoteIds();
  RemoveNoteCommands();
  RemoveStrokeMouseHook();
  detachDoubleClickHandler();
}

// Does its work only for a titled drawing in a 2D view. The folder is worked out once and handed
// to both the rename step and the comparison, so the two speak of the same place.
void loadTitledDrawingNotes() {
  if (!drawingIsTitled())
    return;
  // In a 3D view no load runs for this drawing, and nothing is told.
  if (Is2DView() == 0)
    return;
  const BvDbDatabase& database = *WorkingDatabase();
  const BvString noteFolder = GetNoteFolder();
  FollowRenamedDrawingNotes(database, noteFolder);
  // Asked before the reload and told only after it, so the answer describes the drawing as it was
  // before its notes were loaded again.
  const bool changedSinceNotesSaved = DrawingChangedSinceNotesSaved(database, noteFolder);
  // An empty outcome brings neither message. Otherwise the two tests are independent: the notice
  // about newer notes does not need a successful load, while the line about a changed drawing
  // does.
  const std::optional<LoadOutcome> outcome = ReloadDrawingNotes(g_moduleContext.store);
  if (outcome && outcome->loaded && changedSinceNotesSaved)
    bvutPrintf(L"%ls", frame_texts::kDrawingChangedSinceNotesSaved);
  if (outcome && outcome->newerVersionFound)
    (void)bvuiMessageBox(kpsw_bvadMainWnd(), frame_texts::kNewerNotesNotice,
                         frame_texts::kVersionNoticeTitle, BvUiMessageButtons::Ok);
}

// Untitled drawings get the selection filter too.
void drawingLoaded() {
  // Comes before the loading, so that the linetypes, the text style and the layer have been
  // prepared by the time notes are put into the drawing.
  InitNoteEnvironment();
  loadTitledDrawingNotes();
  BvApDocManager* documents = bvDocManagerPtr();
  (void)documents->addSSgetFilterInputContextReactor(documents->curDocument(),
                                                     &g_noteSelectionFilter);
}

// The counterpart of drawingLoaded(). Both act on whichever document is current, so the pair
// matches only when the host has the same document current at both messages.
void drawingUnloading() {
  BvApDocManager* documents = bvDocManagerPtr();
  (void)documents->removeSSgetFilterInputContextReactor(documents->curDocument(),
                                                        &g_noteSelectionFilter);
}

}  // namespace

// Since the function is noexcept, an exception leaving it would end the host's process; the
// handlers therefore run inside RunGuarded(). The host gets 0 whatever the handler did, and
// messages without a case are passed over.
int ModuleEntryPoint(int message, void* appId) noexcept {
  RunGuarded("entry point", [message, appId] {
    switch (message) {
      case BvRx::kInitAppMsg: initApplication(appId); break;
      case BvRx::kUnloadAppMsg: unloadApplication(); break;
      case BvRx::kLoadDwgMsg: drawingLoaded(); break;
      case BvRx::kUnloadDwgMsg: drawingUnloading(); break;
      default: break;
    }
  });
  return 0;
}

// The note property panel for the notes selected at the command prompt of a window.
#include "SelectedNotesPanel.h"

#include <drawing/DocumentWriteLock.h>
#include <host/ModuleFault.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdView.h>
#include <bvad/QxGlSystem.h>

namespace {

// The group a change on the panel makes, named as the command that does the same.
constexpr const wchar_t* kChangeGroupName = L"QXNPROP";

CQxNotePropertyPanel* windowPanel() {
  CQxNoteService* service = bvNoteService();
  if (service == nullptr || !service->notePropertyPanel().EditsSelection())
    return nullptr;
  return &service->notePropertyPanel();
}

}  // namespace

void SelectedNotesPanel::pickfirstModified() {
  if (BvEdView::current().commandNames().empty())
    followSelection();
}

void SelectedNotesPanel::commandEnded(const wchar_t* /*commandName*/) { followSelection(); }

void SelectedNotesPanel::commandCancelled(const wchar_t* /*commandName*/) { followSelection(); }

void SelectedNotesPanel::followSelection() {
  RunGuarded("showing the selected notes' properties", [this] {
    CQxNotePropertyPanel* panel = windowPanel();
    if (panel == nullptr)
      return;
    const BvArray<BvDbObjectId> notes = NotesAmong(bvedPickfirstIds());
    if (panel_ && notes == notes_)
      return;
    End();
    const SharedNoteProperties shared = SharedPropertiesOf(notes);
    if (shared.categories == 0)
      return;
    notes_ = notes;
    shown_ = shared;
    panel_.emplace(shared.categories, shared.style);
    listener_ = panel->AddChangeListener([this](const CQxNotePropertyPanel&, auto change) {
      if (change == CQxNotePropertyPanel::Change::Values)
        panelChanged();
    });
  });
}

void SelectedNotesPanel::commandWillStart(const wchar_t* /*commandName*/) {
  RunGuarded("hiding the selected notes' properties", [this] { End(); });
}

void SelectedNotesPanel::End() {
  if (!panel_)
    return;
  if (CQxNoteService* service = bvNoteService(); service != nullptr)
    service->notePropertyPanel().RemoveChangeListener(listener_);
  panel_.reset();
  notes_.removeAll();
}

// The changed value goes to every selected note, as one undo group of the drawing.
void SelectedNotesPanel::panelChanged() {
  RunGuarded("changing the selected notes' properties", [this] {
    const NoteStyle chosen = NotePanelStyle(shown_.categories, shown_.style);
    if (chosen == shown_.style)
      return;
    BvApDocument* document = bvDocManagerPtr()->curDocument();
    const DocumentWriteLock lock(document);
    if (!lock.isLocked())
      return;
    const BvDbUndoGroup group(document->database(), kChangeGroupName);
    ApplyChangedStyle(notes_, shown_.style, chosen);
    shown_.style = chosen;
  });
}

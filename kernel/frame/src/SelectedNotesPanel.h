// SelectedNotesPanel: while a window shows the note property panel, notes selected at the
// command prompt show it with the categories they share, and a value changed there goes to them
// as QXNPROP would give it, one undo group per change.
#pragma once

#include "NoteStyleChange.h"

#include <creation/NoteProperties.h>

#include <bvad/BvEditor.h>

#include <optional>

class SelectedNotesPanel : public BvEditorReactor {
public:
  SelectedNotesPanel() = default;
  SelectedNotesPanel(const SelectedNotesPanel&) = delete;
  SelectedNotesPanel& operator=(const SelectedNotesPanel&) = delete;

  // The panel follows the pick-first set while no command runs, and as a command ends (one
  // that selected, such as AI_SELALL).
  void pickfirstModified() override;
  void commandEnded(const wchar_t* commandName) override;
  void commandCancelled(const wchar_t* commandName) override;
  // A command takes the panel over: it is hidden first.
  void commandWillStart(const wchar_t* commandName) override;

  // Hides the panel shown for the selection and stops following its changes.
  void End();

private:
  void followSelection();
  void panelChanged();

  BvArray<BvDbObjectId> notes_;
  SharedNoteProperties shown_;
  std::optional<NotePanelScope> panel_;
  int listener_ = 0;
};

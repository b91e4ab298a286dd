// The Notes dock's actions over the current drawing.
#include "NotesDockActions.h"

#include "NotesDockTexts.h"
#include "ShowNote.h"

#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

namespace {

using namespace notes_dock_texts;

bool commandPromptIsIdle() {
  return bvedInputContext() == BvEdInputContext::kCommand &&
         BvEdView::current().commandNames().empty();
}

// The notes picked (replacing the pick-first set, through the selection filters as a click
// picks), then the command line typed, as a user would type it.
void runOnNotes(const std::vector<BvDbHandle>& notes, const QString& line) {
  if (!commandPromptIsIdle())
    return bvTranscriptLine(kCommandBusy);
  bvedClearPickfirst();
  bvedQueueInput(BvEdInputEvent::makeSelection(notes));
  bvTranscriptWrite(line.toStdString());
  bvedQueueInput(BvEdInputEvent::makeCommandLine(bvFromUtf8(line.toStdString())));
}

}  // namespace

NotesDock::Actions notesDockActions(DrawingCanvas& canvas, std::function<void()> changed) {
  NotesDock::Actions actions;
  actions.showNote = [&canvas, changed](BvDbObjectId note) {
    switch (showNote(note, canvas)) {
      case ShowNoteOutcome::Shown: return changed();
      case ShowNoteOutcome::Busy: return bvTranscriptLine(kCommandBusy);
      case ShowNoteOutcome::NoteMissing: return bvTranscriptLine(kNoteGone);
    }
  };
  actions.setStatus = [](const std::vector<BvDbHandle>& notes, const QString& status) {
    runOnNotes(notes, QStringLiteral("QXNSTATUS ") + status);
  };
  actions.reply = [](const BvDbHandle& note) { runOnNotes({note}, QStringLiteral("QXNREPLY")); };
  return actions;
}

// QXNHIDE and QXNSHOW: every note of the current drawing made invisible or visible, under the
// document's write lock (both commands run in the application context).
#include "CommandHandlers.h"

#include <drawing/DocumentWriteLock.h>
#include <drawing/NoteVisibility.h>
#include <frame/ModuleContext.h>
#include <store/NotesHidden.h>

#include <noteobject/MsgCallbackData.h>

#include <bvad/BvApDocManager.h>

void HideAllNotesCommand(const ModuleContext& context) {
  g_stuMsgCallbackData.notesHiddenByCommand = 1;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  SetNotesHidden(context.store, document->database(), true);
  const ShowingOrHidingAllNotes allAtOnce(context.store, document->database());
  SetAllNotesVisibility(document->database(), BvDb::kInvisible);
}

void ShowAllNotesCommand(const ModuleContext& context) {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  {
    const ShowingOrHidingAllNotes allAtOnce(context.store, document->database());
    SetAllNotesVisibility(document->database(), BvDb::kVisible);
  }
  SetNotesHidden(context.store, document->database(), false);
}

// QXNHIDE and QXNSHOW: every note of the current drawing made invisible or visible, under the
// document's write lock (both commands run in the application context).
#include "CommandHandlers.h"

#include <drawing/DocumentWriteLock.h>
#include <drawing/NoteVisibility.h>

#include <noteobject/MsgCallbackData.h>

#include <bvad/BvApDocManager.h>
#include <bvad/QxGlSystem.h>

void HideAllNotesCommand() {
  g_stuMsgCallbackData.notesHiddenByCommand = 1;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  bvapHideQXNotes(true);
  SetAllNotesVisibility(document->database(), BvDb::kInvisible);
}

void ShowAllNotesCommand() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  SetAllNotesVisibility(document->database(), BvDb::kVisible);
  bvapHideQXNotes(false);
}

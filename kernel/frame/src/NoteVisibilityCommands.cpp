// QXNHIDE and QXNSHOW: every note of the current drawing made invisible or visible, under the
// document's write lock (both commands run in the application context).
#include "CommandHandlers.h"

#include <drawing/NoteCollection.h>

#include <noteobject/MsgCallbackData.h>
#include <noteobject/QXNoteBase.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/QxGlSystem.h>

namespace {

// Holds a write lock on the document for its life; isLocked() is false when it was refused.
class DocumentWriteLock {
public:
  explicit DocumentWriteLock(BvApDocument* document) : document_(document) {
    locked_ = document_ != nullptr &&
              bvDocManagerPtr()->lockDocument(document_, BvAp::kWrite, nullptr, nullptr, true) ==
                  Bvad::eOk;
  }
  ~DocumentWriteLock() {
    if (locked_)
      bvDocManagerPtr()->unlockDocument(document_);
  }
  DocumentWriteLock(const DocumentWriteLock&) = delete;
  DocumentWriteLock& operator=(const DocumentWriteLock&) = delete;

  [[nodiscard]] bool isLocked() const { return locked_; }

private:
  BvApDocument* document_;
  bool locked_ = false;
};

// From the last note to the first; a note that cannot be opened for write (on a locked layer,
// for example) keeps its visibility.
void setVisibilityOfNotes(const BvArray<BvDbObjectId>& notes, BvDb::Visibility visibility) {
  for (int index = notes.length() - 1; index >= 0; --index) {
    if (BvDbObjectPointer<QXNoteBase> note(notes[index], BvDb::kForWrite); note)
      note->setVisibility(visibility, true);
  }
}

}  // namespace

void HideAllNotesCommand() {
  g_stuMsgCallbackData.notesHiddenByCommand = 1;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  bvapHideQXNotes(true);
  setVisibilityOfNotes(CollectNotes(document->database()), BvDb::kInvisible);
}

void ShowAllNotesCommand() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  setVisibilityOfNotes(CollectNotes(document->database()), BvDb::kVisible);
  bvapHideQXNotes(false);
}

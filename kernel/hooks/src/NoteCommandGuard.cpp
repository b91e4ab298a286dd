// The editor reactor's command guard: the command name the selection filter reads, hidden
// notes shown for creation commands, and notes kept out of pick-first sets they do not suit.
#include <hooks/NoteEditorReactor.h>

#include "CommandNames.h"
#include "SelectionRules.h"

#include <store/NoteStore.h>
#include <store/NotesHidden.h>

#include <drawing/DocumentWriteLock.h>
#include <drawing/NoteCollection.h>
#include <drawing/NoteVisibility.h>
#include <drawing/WorkingDatabase.h>
#include <host/ModuleFault.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvApDocument.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/QxGlSystem.h>

namespace {

// False only when the note service exists and says the note may not be selected.
bool serviceAllowsSelecting(BvDbObjectId id, const CQxNoteService* service) {
  return service == nullptr || service->IsNoteSelectable(id);
}

// The media-guarded commands take no media note and no note the user may not select.
bool keptOutOfGuardedCommand(BvDbObjectId id, const CQxNoteService* service) {
  {
    BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (!note)
      return false;
    if (selection_rules::IsMediaNote(*note))
      return true;
  }
  return !serviceAllowsSelecting(id, service);
}

// No selection holds a note of a newer note module, an invisible note or one the user may
// not select. What the selection filter found out about a member just kept spares opening it.
bool keptOutOfSelection(BvDbObjectId id, const CQxNoteService* service,
                        SelectionVerdicts::Cursor& verdicts) {
  if (const SelectionVerdicts::Verdict* known = verdicts.Next(id); known != nullptr) {
    if (!known->note)
      return false;
    if (known->leavesSelection)
      return true;
  } else {
    BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (!note)
      return false;
    if (selection_rules::LeavesEverySelection(*note))
      return true;
  }
  return !serviceAllowsSelecting(id, service);
}

// The pick-first set as a selection set, released with its buffer at the end of the scope.
class PickfirstCopy {
public:
  PickfirstCopy() {
    if (bvedSSGetFirst(nullptr, &buffer_) != RTNORM)
      buffer_ = nullptr;
  }
  ~PickfirstCopy() {
    if (buffer_ == nullptr)
      return;
    (void)bvedSSFree(buffer_->name);
    (void)bvutRelRb(buffer_);
  }
  PickfirstCopy(const PickfirstCopy&) = delete;
  PickfirstCopy& operator=(const PickfirstCopy&) = delete;

  // Null when there is no pick-first set.
  [[nodiscard]] const std::int64_t* name() const {
    return buffer_ != nullptr ? buffer_->name : nullptr;
  }

private:
  BvResbuf* buffer_ = nullptr;
};

}  // namespace

void NoteEditorReactor::commandWillStart(const wchar_t* commandName) {
  RunGuarded("starting a command", [this, commandName] {
    currentCommandName_ = command_names::ToUpper(commandName != nullptr ? commandName : L"");
    if (command_names::IsNoteCreationCommand(currentCommandName_) &&
        AreNotesHidden(store_, WorkingDatabase()))
      showHiddenNotes();
    if (!command_names::IsMediaGuardedCommand(currentCommandName_))
      return;
    const PickfirstCopy pickfirst;
    if (pickfirst.name() == nullptr)
      return;
    // The service cannot come or go during the walk: it is looked up once.
    const CQxNoteService* service = bvNoteService();
    removeMembers(pickfirst.name(),
                  [service](BvDbObjectId id) { return keptOutOfGuardedCommand(id, service); });
    if (!selfChange_)
      return;
    (void)bvedSSSetFirst(nullptr, pickfirst.name());
    // A pick-first set the guard emptied decides nothing: the command's own selection does.
    int length = 0;
    if (bvedSSLength(pickfirst.name(), &length) != RTNORM || length == 0)
      resetSelectState();
  });
}

// A drawing without state has nothing to reset.
void NoteEditorReactor::resetSelectState() {
  if (DrawingNotes* drawing = store_.FindDrawing(WorkingDatabase()); drawing != nullptr)
    drawing->ResetSelectState();
}

void NoteEditorReactor::commandEnded(const wchar_t* /*commandName*/) {
  verdicts_.Clear();
  if (!command_names::RunsInsideSelection(currentCommandName_))
    resetSelectState();
  currentCommandName_.clear();
}

void NoteEditorReactor::commandCancelled(const wchar_t* /*commandName*/) {
  verdicts_.Clear();
  currentCommandName_.clear();
  resetSelectState();
}

void NoteEditorReactor::pickfirstModified() {
  // The filter's verdicts serve this notification only, whatever it does.
  SelectionVerdicts::Cursor verdicts = verdicts_.Take(WorkingDatabase());
  if (selfChange_) {
    selfChange_ = false;
    return;
  }
  RunGuarded("checking the selection", [this, &verdicts] {
    const PickfirstCopy pickfirst;
    if (pickfirst.name() != nullptr) {
      // The service cannot come or go during the walk: it is looked up once.
      const CQxNoteService* service = bvNoteService();
      removeMembers(pickfirst.name(), [service, &verdicts](BvDbObjectId id) {
        return keptOutOfSelection(id, service, verdicts);
      });
      if (selfChange_)
        (void)bvedSSSetFirst(nullptr, pickfirst.name());
    }
    int length = 0;
    if (pickfirst.name() == nullptr || bvedSSLength(pickfirst.name(), &length) != RTNORM ||
        length == 0)
      resetSelectState();
  });
}

// The notes of every block of the current drawing become visible, under the document's lock; they
// stop counting as hidden (and the host stops reporting notes hidden) even when some note could
// not be shown.
void NoteEditorReactor::showHiddenNotes() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  const DocumentWriteLock lock(document);
  if (!lock.isLocked())
    return;
  SetNotesVisibility(CollectNotes(document->database()), BvDb::kVisible);
  SetNotesHidden(store_, document->database(), false);
}

void NoteEditorReactor::removeMembers(const bv_name selectionSet, const MemberRule& rule) {
  bv_name member = {0, 0};
  for (int index = 0; bvedSSName(selectionSet, index, member) == RTNORM; ++index) {
    BvDbObjectId id;
    if (bvdbGetObjectId(id, member) != Bvad::eOk || !rule(id))
      continue;
    if (bvedSSDel(member, selectionSet) != RTNORM)
      continue;
    // The member after the removed one has moved into its place.
    --index;
    selfChange_ = true;
  }
}

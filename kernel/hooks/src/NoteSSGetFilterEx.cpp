// The selection filter: which kind of object each pick of a selection keeps, decided by the
// first pick, the user, the host's remembered choice or the drawing and command at hand.
#include <hooks/NoteSSGetFilterEx.h>

#include "CommandNames.h"
#include "PickKinds.h"
#include "Texts.h"
#include "TipSettings.h"

#include <store/NoteStore.h>
#include <store/NotesHidden.h>

#include <dialogs/DlgSeletEnt.h>
#include <drawing/WorkingDatabase.h>
#include <host/ModuleFault.h>
#include <host/ModuleResourceScope.h>

#include <noteobject/NoteViewFunctions.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/QxGlSystem.h>
#include <bvad/QxSystem.h>

#include <utility>
#include <vector>

namespace selection_filter_detail {

// What the filter knows of the drawing and the host for one call.
struct SelectionContext {
  BvString drawingName;
  bool notesHidden = false;
  bool projectDrawing = false;
  bool restrictionCancelled = false;
  bool mediaOnly = false;
};

}  // namespace selection_filter_detail

namespace {

using selection_filter_detail::PickKind;
using selection_filter_detail::PickKinds;
using selection_filter_detail::SelectionContext;

constexpr std::int16_t kUndecided = NoteSelectState::kUndecided;
constexpr std::int16_t kNotesOnly = NoteSelectState::kNotesOnly;
constexpr std::int16_t kEntitiesOnly = NoteSelectState::kEntitiesOnly;
constexpr std::int16_t kBothKinds = NoteSelectState::kBothKinds;

constexpr wchar_t kCancelRestrictVariable[] = L"ProjectDrawingCancelSsgetRestrict";

CQxViewerService* viewerService() { return CQxGlSystem::instance()->viewerService(); }

bool isProjectDrawing(const BvString& name) {
  CQxViewerService* service = viewerService();
  if (service == nullptr)
    return false;
  const CQxDrawingList* list = service->drawingList();
  if (list != nullptr &&
      list->FindProjectDrawing(name, CQxDrawingList::kProjectDrawingKind) != nullptr)
    return true;
  const CQxProjectManager* projects = service->projectManager();
  return projects != nullptr && projects->IsProjectOpen();
}

bool isMediaOnlyDrawing(const BvString& name) {
  CQxViewerService* service = viewerService();
  const CQxDrawingList* list = service != nullptr ? service->drawingList() : nullptr;
  return list != nullptr && list->IsMediaOnlyDrawing(name);
}

bool restrictionCancelled() {
  const CQxVariableStore* variables = CQxSystem::instance()->variables();
  int value = 0;
  return variables != nullptr && variables->HasVariable(kCancelRestrictVariable) &&
         variables->GetIntVariable(kCancelRestrictVariable, value) && value >= 1;
}

int rememberedChoice() {
  int choice = 0;
  return noteModuleSelectEntType(false, choice) ? choice : 0;
}

bool serviceForbidsSelecting(BvDbObjectId id, const CQxNoteService* service) {
  return service != nullptr && !service->IsNoteSelectable(id);
}

}  // namespace

void NoteSSGetFilterEx::ssgetAddFilter(int /*ssgetFlags*/, BvEdSelectionSetService& service,
                                       const BvArray<BvDbObjectId>& selectionSet,
                                       const BvArray<BvDbObjectId>& /*subSelectionSet*/) {
  RunGuarded("filtering a selection", [&] { filter(service, selectionSet); });
}

void NoteSSGetFilterEx::filter(BvEdSelectionSetService& service,
                               const BvArray<BvDbObjectId>& added) {
  BvDbDatabase* database = WorkingDatabase();
  if (database == nullptr)
    return;
  // A drawing whose document existed before the module was loaded has no state yet: it gets a
  // fresh one, as a new document does.
  {
    const NoteSelectState& state = store_.DrawingOf(database).SelectState();
    mode_ = static_cast<std::int16_t>(state.mode & 0xFFFF);
    fresh_ = state.fresh;
    notified_ = state.notified;
  }
  SelectionContext context;
  context.drawingName = database->originalFileName();
  context.notesHidden = AreNotesHidden(store_, database);
  context.projectDrawing = isProjectDrawing(context.drawingName);
  currentCommandName_ = GetCurCommandNames();
  context.restrictionCancelled = restrictionCancelled();

  const PickKinds picks(added);
  chooseMode(context, picks);
  context.mediaOnly = isMediaOnlyDrawing(context.drawingName);

  const bool mediaGuarded = command_names::IsMediaGuardedCommand(currentCommandName_);
  const bool textEditing = currentCommandName_ == command_names::kTextEditCommand;
  // The service cannot come or go during the call: it is looked up once.
  const CQxNoteService* noteService = bvNoteService();
  int kept = picks.count();
  std::vector<bool> dropped(static_cast<std::size_t>(picks.count()), false);
  const auto drop = [&](int index) {
    if (service.remove(index) == Bvad::eOk) {
      --kept;
      dropped[static_cast<std::size_t>(index)] = true;
    }
  };
  for (int index = picks.count() - 1; index >= 0; --index) {
    if (mode_ == kUndecided) {
      drop(index);
      continue;
    }
    const PickKind kind = picks.kind(index);
    if (kind == PickKind::Unopened)
      continue;
    if (context.mediaOnly && kind != PickKind::MediaNote) {
      drop(index);
      continue;
    }
    if (kind == PickKind::Entity) {
      if (mode_ != kEntitiesOnly)
        drop(index);
      continue;
    }
    bool marked = mediaGuarded && kind == PickKind::MediaNote;
    if (textEditing && !notified_) {
      if (CQxMessageService* messages = CQxSystem::instance()->messages(); messages != nullptr)
        messages->ShowMessage(nullptr, hook_texts::kNotSupportedForNotes);
      notified_ = true;
    }
    if (!marked)
      marked = serviceForbidsSelecting(picks.id(index), noteService) || mode_ == kEntitiesOnly;
    if (marked)
      drop(index);
  }
  recordVerdicts(*database, picks, dropped, kept);

  // With a remembered choice every pick is judged on its own.
  if (rememberedChoice() != 0)
    return;
  // Looked up again: the dialog or a message ran in between.
  DrawingNotes* drawing = store_.FindDrawing(database);
  if (drawing == nullptr)
    return;
  NoteSelectState& state = drawing->SelectState();
  // A first pick that keeps nothing (only unselectable notes, a picture note for MOVE, an
  // entity in a media-only drawing) leaves the selection empty, so it decides nothing: the next
  // pick decides. Only the TQTEXT message is remembered.
  if (fresh_ && kept == 0) {
    if (textEditing)
      state.notified = notified_;
    return;
  }
  state.mode = mode_;
  if (mode_ != kUndecided)
    state.fresh = false;
  state.notified = notified_;
}

// The kept picks that were opened, for the check of the pick-first set that may follow.
void NoteSSGetFilterEx::recordVerdicts(const BvDbDatabase& database, const PickKinds& picks,
                                       const std::vector<bool>& dropped, int keptCount) {
  std::vector<SelectionVerdicts::Verdict> kept;
  kept.reserve(static_cast<std::size_t>(keptCount));
  for (int index = 0; index < picks.count(); ++index) {
    if (dropped[static_cast<std::size_t>(index)] || !picks.known(index))
      continue;
    const PickKind kind = picks.kind(index);
    if (kind != PickKind::Unopened)
      kept.push_back({picks.id(index), kind != PickKind::Entity, picks.leavesSelection(index)});
  }
  verdicts_.Record(database, std::move(kept));
}

void NoteSSGetFilterEx::chooseMode(const SelectionContext& context, const PickKinds& picks) {
  const bool anyCommandTakes =
      currentCommandName_.empty() || command_names::IsRestrictedCommand(currentCommandName_);
  if (!context.projectDrawing) {
    if (context.notesHidden || !anyCommandTakes)
      mode_ = kEntitiesOnly;
    else
      DecideSelectMode(context, picks);
    return;
  }
  if (!anyCommandTakes || context.restrictionCancelled)
    mode_ = kEntitiesOnly;
  else
    mode_ = kNotesOnly;
}

void NoteSSGetFilterEx::DecideSelectMode(const SelectionContext& context, const PickKinds& picks) {
  const std::int16_t earlier = mode_;
  for (int index = picks.count() - 1; index >= 0 && mode_ != kBothKinds; --index) {
    const PickKind kind = picks.kind(index);
    if (kind != PickKind::Unopened)
      mode_ |= kind == PickKind::Entity ? kEntitiesOnly : kNotesOnly;
  }
  const bool firstMixedPick = fresh_ && !notified_ && mode_ == kBothKinds;
  if (isMediaOnlyDrawing(context.drawingName)) {
    if (firstMixedPick) {
      mode_ = kNotesOnly;
      notified_ = true;
    }
  } else {
    if (firstMixedPick && !decideMixedPick())
      return;
    showTip(earlier);
  }
  // The first decision of a selection stands.
  if (earlier != kUndecided)
    mode_ = earlier;
}

bool NoteSSGetFilterEx::decideMixedPick() {
  switch (rememberedChoice()) {
    case 0: {
      const ModuleResourceScope moduleResources;
      DlgSeletEnt dialog(nullptr);
      const int result = dialog.DoModal();
      if (result == DlgSeletEnt::kEntitiesOnly)
        mode_ = kEntitiesOnly;
      else if (result == IDOK)
        mode_ = kNotesOnly;
      else if (result == IDCANCEL) {
        mode_ = kUndecided;
        return false;
      }
      break;
    }
    case 1: mode_ = kEntitiesOnly; break;
    case 2: mode_ = kNotesOnly; break;
    default: break;
  }
  notified_ = true;
  return true;
}

// Once per selection, when picks of the other kind follow the first decision.
void NoteSSGetFilterEx::showTip(std::int16_t earlierMode) {
  std::uint32_t noteTipOff = 0;
  std::uint32_t entityTipOff = 0;
  tip_settings::ReadTipSettings(noteTipOff, entityTipOff);
  if (notified_ || earlierMode == kUndecided || mode_ == earlierMode)
    return;
  const wchar_t* tip = nullptr;
  if (earlierMode == kNotesOnly && noteTipOff == 0)
    tip = hook_texts::kNotesFirstTip;
  else if (earlierMode == kEntitiesOnly && entityTipOff == 0)
    tip = hook_texts::kEntitiesFirstTip;
  if (tip == nullptr)
    return;
  bool dontShow = false;
  CQxSystem* system = CQxSystem::instance();
  if (CQxMessageService* messages = system->messages(); messages != nullptr)
    messages->ShowMessageWithCheck(system->application()->GetMainWindow(), tip,
                                   hook_texts::kDoNotShowAgain, 1, dontShow);
  tip_settings::WriteTipSetting(earlierMode, dontShow);
  notified_ = true;
}

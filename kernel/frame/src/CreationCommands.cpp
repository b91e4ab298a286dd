// The eight creation commands: each runs a fresh jig per note until the user cancels.
#include "CommandHandlers.h"

#include <creation/FreeDrawJigs.h>
#include <creation/ShapeJigs.h>
#include <creation/TextJigs.h>
#include <frame/CanCreateNotes.h>
#include <frame/ModuleContext.h>
#include <host/ModuleState.h>

namespace {

// Text and leader jigs after a dialog that made none, and box jigs after a box of no size, ask
// for another note.
template <typename Jig>
bool wantsRetry(const Jig& jig) {
  if constexpr (requires { jig.Retry(); })
    return jig.Retry();
  else
    return false;
}

template <typename Jig, typename... Arguments>
void createNotes(Arguments&... arguments) {
  while (true) {
    Jig jig(arguments...);
    if (jig.Run().isNull() && !wantsRetry(jig))
      return;
  }
}

template <typename Jig>
void createNotesCommand(NoteStore& store) {
  if (!CanCreateNotes(true))
    return;
  createNotes<Jig>(store);
}

// Free-hand and cloud strokes start with the released flag cleared.
template <typename Jig>
void createStrokesCommand(NoteStore& store) {
  if (!CanCreateNotes(true))
    return;
  g_mouseReleased = false;
  createNotes<Jig>(store, g_mouseReleased);
}

}  // namespace

void CreateLineNotesCommand(const ModuleContext& context) {
  createNotesCommand<JigLine>(context.store);
}
void CreateArrowNotesCommand(const ModuleContext& context) {
  createNotesCommand<JigArrow>(context.store);
}
void CreateHandDrawNotesCommand(const ModuleContext& context) {
  createStrokesCommand<JigHandDrawLine>(context.store);
}
void CreateCloudNotesCommand(const ModuleContext& context) {
  createStrokesCommand<JigCloudLine>(context.store);
}
void CreateRectangleNotesCommand(const ModuleContext& context) {
  createNotesCommand<JigRectangle>(context.store);
}
void CreateEllipseNotesCommand(const ModuleContext& context) {
  createNotesCommand<JigEllipse>(context.store);
}
void CreateTextNotesCommand(const ModuleContext& context) {
  createNotesCommand<JigText>(context.store);
}
void CreateLeaderNotesCommand(const ModuleContext& context) {
  createNotesCommand<JigLeader>(context.store);
}

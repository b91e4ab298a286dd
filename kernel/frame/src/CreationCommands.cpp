// The eight creation commands: each runs a fresh jig per note until the user cancels.
#include "CommandHandlers.h"

#include <creation/FreeDrawJigs.h>
#include <creation/ShapeJigs.h>
#include <creation/TextJigs.h>
#include <frame/CanCreateNotes.h>
#include <host/ModuleState.h>

namespace {

// Text and leader jigs ask for another note after a dialog that made none.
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
void createNotesCommand() {
  if (!CanCreateNotes(true))
    return;
  createNotes<Jig>();
}

// Free-hand and cloud strokes start with the released flag cleared.
template <typename Jig>
void createStrokesCommand() {
  if (!CanCreateNotes(true))
    return;
  g_mouseReleased = false;
  createNotes<Jig>(g_mouseReleased);
}

}  // namespace

void CreateLineNotesCommand() { createNotesCommand<JigLine>(); }
void CreateArrowNotesCommand() { createNotesCommand<JigArrow>(); }
void CreateHandDrawNotesCommand() { createStrokesCommand<JigHandDrawLine>(); }
void CreateCloudNotesCommand() { createStrokesCommand<JigCloudLine>(); }
void CreateRectangleNotesCommand() { createNotesCommand<JigRectangle>(); }
void CreateEllipseNotesCommand() { createNotesCommand<JigEllipse>(); }
void CreateTextNotesCommand() { createNotesCommand<JigText>(); }
void CreateLeaderNotesCommand() { createNotesCommand<JigLeader>(); }

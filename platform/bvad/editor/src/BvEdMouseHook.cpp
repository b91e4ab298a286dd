// Mouse hooks of the editor's input dispatcher.
#include <bvad/BvEdMouseHook.h>

#include "InputDispatcher.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<BvEdMouseHookProc>& hooks() {
  static std::vector<BvEdMouseHookProc> installed;
  return installed;
}
}  // namespace

bool bvedInstallMouseHook(BvEdMouseHookProc procedure) {
  if (procedure == nullptr)
    return false;
  if (std::find(hooks().begin(), hooks().end(), procedure) == hooks().end())
    hooks().push_back(procedure);
  return true;
}

bool bvedRemoveMouseHook(BvEdMouseHookProc procedure) { return std::erase(hooks(), procedure) > 0; }

namespace bved_internal {

void notifyMouseHooks(const BvEdInputEvent& buttonEvent) {
  const unsigned int message = buttonEvent.kind == BvEdInputEvent::Kind::MousePress
                                   ? kBvEdLeftButtonDown
                                   : kBvEdLeftButtonUp;
  // A hook may remove itself (or another) while it runs.
  const std::vector<BvEdMouseHookProc> snapshot = hooks();
  for (BvEdMouseHookProc hook : snapshot) {
    if (std::find(hooks().begin(), hooks().end(), hook) != hooks().end())
      hook(message, buttonEvent.point);
  }
}

}  // namespace bved_internal

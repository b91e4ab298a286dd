// The stroke's mouse hook. The host's hook procedures take no data of their own, so the flag
// it sets is kept here while the hook is installed.
#include "MouseReleaseHook.h"

#include <bvad/BvEdMouseHook.h>

namespace creation_detail {
namespace {

// The flag of the hook currently installed; null while none is.
bool* g_releasedFlag = nullptr;

void mouseHookProcedure(unsigned int message, const BvGePoint3d& /*worldPoint*/) {
  if (message != kBvEdLeftButtonUp || g_releasedFlag == nullptr)
    return;
  *g_releasedFlag = true;
  RemoveMouseReleaseHook();
}

}  // namespace

void RemoveMouseReleaseHook() {
  (void)bvedRemoveMouseHook(&mouseHookProcedure);
  g_releasedFlag = nullptr;
}

void InstallMouseReleaseHook(bool& mouseReleased) {
  g_releasedFlag = &mouseReleased;
  (void)bvedInstallMouseHook(&mouseHookProcedure);
}

}  // namespace creation_detail

// The thread mouse hook of a stroke: it sets the released flag when the left button goes up
// and removes itself.
#pragma once

namespace creation_detail {

// Installs the hook (once) for the flag; the flag must outlive the hook.
void InstallMouseReleaseHook(bool& mouseReleased);
// Removes it when it is installed.
void RemoveMouseReleaseHook();

}  // namespace creation_detail

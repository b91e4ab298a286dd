// The module's entry point, which the exported bvrxEntryPoint forwards to.
#pragma once

// Handles the host's messages (BvRx::AppMsgCode): 1 plugs the module in, 2 unplugs it, 3 prepares
// a drawing that has been loaded, 4 lets go of a drawing being unloaded; other numbers are
// ignored. Answers 0 for every message; no exception leaves it.
int ModuleEntryPoint(int message, void* appId) noexcept;

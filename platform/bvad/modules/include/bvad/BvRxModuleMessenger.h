// BvRxModuleMessenger: how host components tell every loaded module about a drawing.
#pragma once

// The documents send BvRx::kLoadDwgMsg after a drawing is opened or created and
// BvRx::kUnloadDwgMsg before one is closed.
struct BvRxModuleMessenger {
  // Sends message to every loaded module's entry point, in load order.
  static void sendToAll(int message);
};

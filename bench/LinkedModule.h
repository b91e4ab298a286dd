// Messages to the module when a benchmark links it in instead of having the host load it.
#pragma once

#include "LockedDocument.h"

#include <frame/ModuleEntryPoint.h>

// A drawing message (3 or 4) to the module, sent under the document's write lock as the host
// sends it.
inline int SendDrawingMessage(BvApDocument* document, int message, void* appId) {
  const LockedDocument lock(document);
  return ModuleEntryPoint(message, appId);
}

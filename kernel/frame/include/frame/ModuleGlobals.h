// The module's global objects that other parts of the module reach.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvUiTypes.h>

// The text or leader note whose text QXNEDITT edits; the double-click on such a note sets it.
extern BvDbObjectId g_editNoteId;

// The handle under which the module's dialog resources are registered with the host's user
// interface; null when the registration failed when the library was loaded.
[[nodiscard]] HINSTANCE ModuleResourceHandle();

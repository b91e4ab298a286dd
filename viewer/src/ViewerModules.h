// The modules the viewer loads at start and unloads at exit.
#pragma once

#include <string>
#include <vector>

// Loads QXNoteObject.qrx and QXNoteKernel.qrx from moduleDir, then every extra module, in
// order. A module that does not load gives one line; the others are still loaded.
void loadViewerModules(const std::string& moduleDir, const std::vector<std::string>& extraModules);

// Closes every open document (with its notifications), then unloads the modules in reverse
// order of loading.
void closeDocumentsAndUnloadModules();

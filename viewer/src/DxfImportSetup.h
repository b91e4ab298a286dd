// The viewer's DXF importer: the interpreter found when the project was configured, the
// importer program beside the viewer, the limits and the cache from the settings.
#pragma once

#include <functional>
#include <string>

// Hands the host the import settings. progress shows the percentage of a long open: a line at
// the terminal, the window's progress bar.
void useDxfImporter(const std::string& programFolder, std::function<void(int)> progress);

// A percentage line at the terminal: "Opening the DXF: N%".
void printDxfProgress(int percent);

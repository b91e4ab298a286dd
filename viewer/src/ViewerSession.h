// One run of the viewer, from the Qt application to the unloading of the modules.
#pragma once

struct ViewerOptions;

// Answers the exit status.
int runViewer(const ViewerOptions& options, int& argc, char** argv);

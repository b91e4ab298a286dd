// The host's check for programming errors of its callers (a setter on an object not open for
// write, a double close, deleting a database-resident object, ...).
#pragma once

#include <functional>
#include <string>

// Called with one line that describes the fault. The default handler prints it to stderr
// and aborts; tests install one that records or throws. A handler that returns lets the
// host go on as described at each check.
using BvProgrammingErrorHandler = std::function<void(const std::string& message)>;

// Installs handler (an empty one restores the default) and returns the previous one.
BvProgrammingErrorHandler bvSetProgrammingErrorHandler(BvProgrammingErrorHandler handler);

// Reports a programming error through the installed handler.
void bvReportProgrammingError(const std::string& message);

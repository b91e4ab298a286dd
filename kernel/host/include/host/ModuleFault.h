// Reporting a fault that the module catches before it could reach the host.
#pragma once

#include <exception>

// Writes one line naming the place and the error to the standard error stream.
void ReportModuleFault(const char* where, const std::exception* error) noexcept;

// Runs body; an exception it throws is reported and goes no further.
template <typename Body>
void RunGuarded(const char* where, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    ReportModuleFault(where, &error);
  } catch (...) {
    ReportModuleFault(where, nullptr);
  }
}

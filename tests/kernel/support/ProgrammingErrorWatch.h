// Keeps the host's programming errors (a write without the document lock, objects left open,
// ...) for the test while it lives, so that a test can name the fault it expects and every other
// one fails the test.
#pragma once

#include <bvad/BvProgrammingError.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class ProgrammingErrorWatch {
public:
  ProgrammingErrorWatch()
      : previous_(bvSetProgrammingErrorHandler(
            [this](const std::string& message) { errors_.push_back(message); })) {}
  ~ProgrammingErrorWatch() {
    bvSetProgrammingErrorHandler(previous_);
    for (const std::string& error : errors_)
      ADD_FAILURE() << "programming error: " << error;
  }
  ProgrammingErrorWatch(const ProgrammingErrorWatch&) = delete;
  ProgrammingErrorWatch& operator=(const ProgrammingErrorWatch&) = delete;

  // The errors reported so far, which then no longer fail the test.
  std::vector<std::string> take() { return std::exchange(errors_, {}); }

private:
  BvProgrammingErrorHandler previous_;
  std::vector<std::string> errors_;
};

// SaveOutcome: what a save of a drawing's notes came to, and why it failed when it did.
#pragma once

#include <bvad/BvString.h>

#include <system_error>
#include <vector>

class [[nodiscard]] SaveOutcome {
public:
  enum class Kind {
    kWritten,    // the data file was written
    kUnchanged,  // nothing to write: the file already holds what the drawing holds
    kCancelled,  // the user cancelled the version warning
    kFailed,     // the data file could not be written; error() says why
  };

  static SaveOutcome Written() { return SaveOutcome(Kind::kWritten); }
  static SaveOutcome Unchanged() { return SaveOutcome(Kind::kUnchanged); }
  static SaveOutcome Cancelled() { return SaveOutcome(Kind::kCancelled); }
  // The error is the reason: the system's for a failed system call, a SaveError otherwise.
  static SaveOutcome Failed(const std::error_code& error);
  // Written for no error, Failed otherwise.
  static SaveOutcome FromWrite(const std::error_code& error);

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] bool written() const { return kind_ == Kind::kWritten; }
  [[nodiscard]] bool failed() const { return kind_ == Kind::kFailed; }
  [[nodiscard]] const std::error_code& error() const { return error_; }
  // True when the data file was written.
  explicit operator bool() const { return written(); }

  // The IDs of the media notes written as new elements without their stored files (their
  // records were not among the media records of the file they came from), in writing order.
  [[nodiscard]] const std::vector<BvString>& mediaWithoutFiles() const {
    return mediaWithoutFiles_;
  }
  [[nodiscard]] SaveOutcome WithMediaWithoutFiles(std::vector<BvString> noteIds) && {
    mediaWithoutFiles_ = std::move(noteIds);
    return std::move(*this);
  }

  // The path a data file that could not be read was kept under before the save replaced it;
  // empty when none was kept aside.
  [[nodiscard]] const BvString& keptAside() const { return keptAside_; }
  [[nodiscard]] SaveOutcome WithKeptAside(BvString path) && {
    keptAside_ = std::move(path);
    return std::move(*this);
  }

private:
  explicit SaveOutcome(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::error_code error_;
  std::vector<BvString> mediaWithoutFiles_;
  BvString keptAside_;
};

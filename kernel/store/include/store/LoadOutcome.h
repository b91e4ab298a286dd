// LoadOutcome: what a load of a drawing's notes from its data file came to.
#pragma once

#include <store/datafile/DataFileOpenError.h>
#include <store/datafile/DataReadStatus.h>

#include <cstddef>
#include <cstdint>

struct [[nodiscard]] LoadOutcome {
  // The data file was read; otherwise the drawing has no notes.
  bool loaded = false;
  // Elements left out because a member had the wrong type.
  std::size_t skippedElements = 0;
  // A note placed needs a newer note module.
  bool newerVersionFound = false;
  // The data file's size when it was not read for being larger than MaxDataFileBytes(); else 0.
  std::uint64_t tooLargeFileSize = 0;
  // Why the data file could not be read: the reader's status and, for a file it could not
  // open, why (no error when there is no file).
  DataReadStatus readStatus = DataReadStatus::kOk;
  DataFileOpenError openError;

  explicit operator bool() const { return loaded; }
};

// Why a data file that a read could not open is not readable, as a code for whoever tells the
// user.
#pragma once

#include <bvad/BvString.h>

#include <system_error>

struct DataFileOpenError {
  // None when nothing stands at the path (a drawing without notes); is_a_directory for a folder;
  // SaveError::kNotARegularFile for another kind of file (a pipe, a socket, a device); otherwise
  // the system's reason.
  std::error_code error;
  // The folder the file lies in is what cannot be read (its entries cannot be looked up).
  bool inFolder = false;
};

[[nodiscard]] DataFileOpenError DataFileOpenErrorOf(const BvString& path);

// SaveError: why a data file could not be written when no system call failed, as error codes
// of the store's own category. The store names the reason; whoever tells the user words it.
#pragma once

#include <system_error>

enum class SaveError {
  kNoNoteService = 1,    // the host's note service, which encodes the file, is absent
  kEncodingFailed,       // the note service could not encode the document
  kDataFileBusy,         // another save of the same data file held its lock too long
  kNotARegularFile,      // something other than a file or a link stands where the data file goes
  kLockNotARegularFile,  // a link or something other than a regular file is the lock file
  kDataFileTooLarge,     // the data file is larger than the limit of what is read
  kUndecodableDataFile,  // the data file's body does not decode, and it was not to be kept aside
};

std::error_code make_error_code(SaveError error);
// The store's category, to tell its codes from the system's.
[[nodiscard]] const std::error_category& SaveErrorCategory();

template <>
struct std::is_error_code_enum<SaveError> : std::true_type {};

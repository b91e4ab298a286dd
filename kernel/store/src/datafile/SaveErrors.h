// Why a data file could not be written when no system call failed: errors of the store's own
// category, whose messages are the user's texts.
#pragma once

#include <system_error>

namespace store_detail {

enum class SaveError {
  kNoNoteService = 1,  // the host's note service, which encodes the file, is absent
  kEncodingFailed,     // the note service could not encode the document
  kDataFileBusy,       // another save of the same data file held its lock too long
  kNotARegularFile,    // something other than a file or a link stands where the data file goes
};

std::error_code make_error_code(SaveError error);

}  // namespace store_detail

template <>
struct std::is_error_code_enum<store_detail::SaveError> : std::true_type {};

// The store's error category. Its messages describe the codes for logs and tests; the texts a
// user reads are the callers'.
#include <store/SaveError.h>

#include <string>

namespace {

// Turns SaveError codes into std::error_code values with readable messages. make_error_code pairs
// the enumerator's integer with the one category object, and message() casts that integer back to
// choose the text.
class StoreSaveErrorCategory : public std::error_category {
public:
  const char* name() const noexcept override { return "note data file"; }
  std::string message(int value) const override {
    switch (static_cast<SaveError>(value)) {
      case SaveError::kNoNoteService: return "the note service is absent";
      case SaveError::kEncodingFailed: return "the note service could not encode the notes";
      case SaveError::kDataFileBusy: return "another save holds the data file's lock";
      case SaveError::kNotARegularFile: return "the data file's place holds no regular file";
      case SaveError::kLockNotARegularFile: return "the lock file is a link or no regular file";
      case SaveError::kDataFileTooLarge: return "the data file is larger than the limit";
      case SaveError::kUndecodableDataFile:
        return "the data file does not decode with this secret and stays as it is";
    }
    // An error_code can carry an integer that matches no enumerator; it ends here.
    return "unknown error";
  }
};

}  // namespace

const std::error_category& SaveErrorCategory() {
  // Categories compare by address, so every code must refer to this single instance; a second one
  // would make equal codes differ.
  static const StoreSaveErrorCategory category;
  return category;
}

std::error_code make_error_code(SaveError error) {
  return {static_cast<int>(error), SaveErrorCategory()};
}

// The store's error category.
#include "datafile/SaveErrors.h"

#include <store/record/TextEncoding.h>

#include "Texts.h"

namespace store_detail {
namespace {

// Carries SaveError values as std::error_code: make_error_code pairs the number with this
// category, and message() turns it back into the enum to pick the text.
class SaveErrorCategory : public std::error_category {
public:
  const char* name() const noexcept override { return "note data file"; }
  std::string message(int value) const override {
    switch (static_cast<SaveError>(value)) {
      case SaveError::kNoNoteService: return ToUtf8(store_texts::kNoNoteService);
      case SaveError::kEncodingFailed: return ToUtf8(store_texts::kEncodingFailed);
      case SaveError::kDataFileBusy: return ToUtf8(store_texts::kDataFileBusy);
      case SaveError::kNotARegularFile: return ToUtf8(store_texts::kNotARegularFile);
    }
    return "unknown error";
  }
};

}  // namespace

std::error_code make_error_code(SaveError error) {
  // Error categories compare by address, so all codes must share this one instance; otherwise
  // equal errors would compare unequal.
  static const SaveErrorCategory category;
  return {static_cast<int>(error), category};
}

}  // namespace store_detail

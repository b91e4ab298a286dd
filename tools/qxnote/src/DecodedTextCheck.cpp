// The decoded text's check: a fast pass for the strict JSON that the store's reader certainly
// accepts, the store's own parse for everything else.
#include "DecodedTextCheck.h"

#include <store/datafile/DataFile.h>

#include <nlohmann/json.hpp>

#include <cstddef>

namespace {

// The store reader's nesting limit and longest member name. (Numbers need no rule: the event
// parser refuses those beyond the range of doubles, and both take those too small as zero.)
constexpr std::size_t kMaxDepth = 1000;
constexpr std::size_t kMaxNameBytes = std::size_t{1} << 30;

// Follows the events of one parse: whether the root is an array of objects, and whether the
// text holds anything at which the fast pass must not decide (it then stops).
class NoteArrayEvents : public nlohmann::json_sax<nlohmann::json> {
public:
  bool undecided() const { return undecided_; }
  bool isNoteArray() const { return rootIsArray_ && elementsAreObjects_; }

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return undecide(); }
  bool key(string_t& name) override { return name.size() < kMaxNameBytes || undecide(); }
  bool start_object(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return undecide();
  }

private:
  bool undecide() {
    undecided_ = true;
    return false;
  }
  // A scalar value at the depth it stands; the reader counts it a level deeper than its
  // container, as it does an inner container.
  bool value() {
    if (depth_ >= kMaxDepth)
      return undecide();
    if (depth_ == 0)
      rootIsArray_ = false;
    else if (depth_ == 1)
      elementsAreObjects_ = false;
    return true;
  }
  bool open(bool array) {
    if (depth_ == 0)
      rootIsArray_ = array;
    else if (depth_ == 1 && array)
      elementsAreObjects_ = false;
    return ++depth_ <= kMaxDepth || undecide();
  }
  bool close() {
    --depth_;
    return true;
  }

  std::size_t depth_ = 0;
  bool rootIsArray_ = false;
  bool elementsAreObjects_ = true;
  bool undecided_ = false;
};

}  // namespace

DataReadStatus CheckDecodedText(const std::string& text) {
  NoteArrayEvents events;
  const bool parsed = nlohmann::json::sax_parse(text, &events, nlohmann::json::input_format_t::json,
                                                /*strict=*/true, /*ignore_comments=*/false);
  if (!parsed || events.undecided())
    return ParseDataDocument(text).status;
  return events.isNoteArray() ? DataReadStatus::kOk : DataReadStatus::kNotNoteArray;
}

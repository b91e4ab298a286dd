// Script syntax helpers.
#include "ScriptSyntax.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace script {

// Quotes inside the text are not escaped, so the result suits messages, not parsing.
std::string quoted(std::string_view text) {
  std::string result(1, '"');
  result.append(text);
  result += '"';
  return result;
}

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  // A non-blank character was found above, so this search cannot fail.
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Both parts are views into the caller's text, which must outlive them. "a  b c" gives "a" and "b
// c"; a blank text gives two empty parts.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
  text = trim(text);
  const std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos)
    return {text, {}};
  return {text.substr(0, blank), trim(text.substr(blank))};
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::pair<std::string_view, std::string_view> split = splitWord(text);
  // splitWord trims first, so an empty first word means that nothing but blanks was left.
  while (!split.first.empty()) {
    result.push_back(split.first);
    split = splitWord(split.second);
  }
  return result;
}

std::optional<double> parseNumber(std::string_view text) {
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached, so "12abc" is refused although 12 was read. std::from_chars also
  // reads "inf" and "nan", hence the finite check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Unlike parseNumber, this refuses a leading plus; a value outside the range of int also gives
// none.
std::optional<int> parseInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<BvGePoint3d> parsePoint(std::string_view text) {
  double coordinates[3] = {0.0, 0.0, 0.0};
  int count = 0;
  while (true) {
    const std::size_t comma = text.find(',');
    // Three numbers are already stored, so a further part would overrun the array: "1,2,3,4" stops
    // here in the fourth round.
    if (count == 3)
      return std::nullopt;
    // Without another comma, comma is npos and substr takes the whole rest. An empty part, as in
    // "1,,2", fails in parseNumber.
    const std::optional<double> value = parseNumber(trim(text.substr(0, comma)));
    if (!value)
      return std::nullopt;
    coordinates[count++] = *value;
    if (comma == std::string_view::npos)
      break;
    text.remove_prefix(comma + 1);
  }
  if (count < 2)
    return std::nullopt;
  return BvGePoint3d(coordinates[0], coordinates[1], coordinates[2]);
}

namespace {
bool startsLikeNumber(std::string_view text) {
  return !text.empty() && std::strchr("+-.0123456789", text.front()) != nullptr;
}
}  // namespace

// This only sorts lines: "1,x" passes and is then refused by parsePoint. "1, 2" does not pass
// because of its blank, though parsePoint alone would accept it.
bool looksLikePoint(std::string_view text) {
  return startsLikeNumber(text) && text.find(',') != std::string_view::npos &&
         text.find_first_of(" \t") == std::string_view::npos;
}

// "@5<30" and "@-1,2" count as input; "@esc" does not, as "e" cannot start a number.
bool looksLikeRelativeInput(std::string_view text) {
  return text.starts_with('@') && startsLikeNumber(text.substr(1));
}

}  // namespace script

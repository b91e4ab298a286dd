// Locale-independent reading of a leading number, with std::from_chars.
#include "record/LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace store_detail {
namespace {

// Turns the start of a text into a double or a 32-bit integer without consulting the locale. Both
// readers first strip blanks and one sign, then hand the bare digits to std::from_chars and put
// the sign back on the result. Neither reports an error: text without a number gives 0.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct SignedText {
  bool negative = false;
  std::string_view digits;
};

SignedText skipBlanksAndSign(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && isBlank(text[pos]))
    ++pos;
  SignedText result;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    result.negative = text[pos] == '-';
    ++pos;
  }
  result.digits = text.substr(pos);
  return result;
}

}  // namespace

double LeadingDouble(std::string_view text) {
  const SignedText signedText = skipBlanksAndSign(text);
  // from_chars takes no sign of its own: a second sign ("+-1") is no number.
  if (signedText.digits.empty() || signedText.digits[0] == '+' || signedText.digits[0] == '-')
    return 0.0;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(signedText.digits.data(), signedText.digits.data() + signedText.digits.size(),
                      value, std::chars_format::general);
  // A number out of range such as "1e999" fails with an error, while "inf" and "nan" parse without
  // one and are caught by isfinite.
  if (error != std::errc() || !std::isfinite(value))
    return 0.0;
  return signedText.negative ? -value : value;
}

std::int32_t LeadingInt(std::string_view text) {
  const SignedText signedText = skipBlanksAndSign(text);
  if (signedText.digits.empty() || signedText.digits[0] == '+' || signedText.digits[0] == '-')
    return 0;
  // 64 bits hold the magnitude 2147483648, so "-2147483648" can be negated afterwards without
  // overflow.
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(
      signedText.digits.data(), signedText.digits.data() + signedText.digits.size(), value);
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Past 64 bits from_chars leaves value at 0, so the sign alone picks the limit.
  if (error == std::errc::result_out_of_range)
    return static_cast<std::int32_t>(signedText.negative ? kMin : kMax);
  if (error != std::errc())
    return 0;
  return static_cast<std::int32_t>(std::clamp(signedText.negative ? -value : value, kMin, kMax));
}

}  // namespace store_detail

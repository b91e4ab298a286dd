// Handles and their hexadecimal text.
#include <bvad/BvDbHandle.h>

#include <charconv>
#include <cwchar>

BvDbHandle::BvDbHandle(const wchar_t* hexText)
    : value_(hexText != nullptr ? fromText(hexText).value_or(BvDbHandle()).value() : 0) {}

std::optional<BvDbHandle> BvDbHandle::fromText(const BvString& hexText) {
  if (hexText.empty() || hexText.size() > 16)
    return std::nullopt;
  std::string narrow;
  for (const wchar_t c : hexText) {
    const bool isHexDigit =
        (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
    if (!isHexDigit)
      return std::nullopt;
    narrow.push_back(static_cast<char>(c));
  }
  std::uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(narrow.data(), narrow.data() + narrow.size(), value, 16);
  if (error != std::errc() || end != narrow.data() + narrow.size())
    return std::nullopt;
  return BvDbHandle(value);
}

BvString BvDbHandle::toString() const {
  char digits[17];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value_, 16);
  BvString text;
  for (const char* c = digits; c != end; ++c)
    text.push_back(static_cast<wchar_t>(*c >= 'a' ? *c - 'a' + 'A' : *c));
  return text;
}

bool BvDbHandle::getIntoAsciiBuffer(wchar_t* buffer, std::size_t size) const {
  const BvString text = toString();
  if (buffer == nullptr || size <= text.size())
    return false;
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

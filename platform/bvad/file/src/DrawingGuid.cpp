// Making and checking the GUIDs of a drawing's identity.
#include "DrawingGuid.h"

#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <random>

namespace bvdb_file {

namespace {

// Where the dashes of the 36 characters inside the braces are.
constexpr bool isDashPosition(std::size_t position) {
  return position == 8 || position == 13 || position == 18 || position == 23;
}

constexpr std::size_t kGuidLength = 36;

}  // namespace

std::string newDrawingGuid() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    std::random_device device;
    for (unsigned char& byte : bytes)
      byte = static_cast<unsigned char>(device());
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string guid = "{";
  std::size_t digit = 0;  // two hexadecimal digits per byte, the high one first
  for (std::size_t position = 0; position < kGuidLength; ++position) {
    if (isDashPosition(position)) {
      guid += '-';
      continue;
    }
    guid += kHexDigits[(bytes[digit / 2] >> (digit % 2 == 0 ? 4 : 0)) & 0x0f];
    ++digit;
  }
  return guid + "}";
}

std::optional<std::string> normalizedGuid(std::string_view text) {
  if (text.size() == kGuidLength + 2 && text.front() == '{' && text.back() == '}')
    text = text.substr(1, kGuidLength);
  if (text.size() != kGuidLength)
    return std::nullopt;
  std::string guid = "{";
  for (std::size_t position = 0; position < kGuidLength; ++position) {
    const char c = text[position];
    if (isDashPosition(position) ? c != '-' : std::isxdigit(static_cast<unsigned char>(c)) == 0)
      return std::nullopt;
    guid += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return guid + "}";
}

}  // namespace bvdb_file

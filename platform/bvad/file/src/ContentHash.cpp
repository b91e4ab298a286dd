// SHA-256 through OpenSSL's one-shot digest.
#include "ContentHash.h"

#include <openssl/evp.h>

#include <array>

namespace bvdb_file {

// Hashes the bytes in one EVP_Digest call and spells each digest byte as two digits, high half
// first, so 0xA7 gives "a7"; a failed digest gives an empty string.
std::string sha256Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 0xF];
  }
  return text;
}

}  // namespace bvdb_file

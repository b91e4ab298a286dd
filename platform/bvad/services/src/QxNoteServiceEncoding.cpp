// The note data file's encoding: a random header, a key derived from it and the host
// secret with HKDF-SHA256, and a ChaCha20-Poly1305 body with its tag appended; and the limit of
// the size of a data file that is read.
#include <bvad/BvHostSettings.h>
#include <bvad/QxNoteService.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <memory>

namespace {

// Turns note text into an encrypted, authenticated body and back. For writing, NewHeaderAndKey
// makes a random header and derives the key string from it and the host secret; EncodeBody then
// uses that key. For reading, KeyFromHeader repeats the derivation from the stored header, and
// DecodeBody checks the tag before it gives out any text. The header must therefore be kept with
// the body, and the secret must be the same both times.
constexpr char kSecretSettingKey[] = "NoteService/Secret";
constexpr char kMaxDataFileBytesKey[] = "NoteService/MaxDataFileBytes";
constexpr char kDefaultSecret[] = "bvviewer note service 2f6c1e9a";
// Part of the derivation input: changing it changes every derived key, and bodies written before
// would no longer decode.
constexpr char kKeyInfo[] = "bvad note data file v1";

constexpr std::size_t kCipherKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// The key string carries the cipher key followed by the nonce, both derived from the header.
constexpr std::size_t kKeySize = kCipherKeySize + kNonceSize;

// One deleter for three OpenSSL handle types; the overload that fits the pointer frees it on every
// early return.
struct KdfDeleter {
  void operator()(EVP_KDF* kdf) const { EVP_KDF_free(kdf); }
  void operator()(EVP_KDF_CTX* context) const { EVP_KDF_CTX_free(context); }
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

bool deriveKey(const std::string& header, std::string& key) {
  std::string secret = BvHostSettings::instance().value(kSecretSettingKey, kDefaultSecret);
  // An empty secret falls back to the default, so the derivation does not run on empty key
  // material.
  if (secret.empty())
    secret = kDefaultSecret;
  const std::unique_ptr<EVP_KDF, KdfDeleter> kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
  if (!kdf)
    return false;
  const std::unique_ptr<EVP_KDF_CTX, KdfDeleter> context(EVP_KDF_CTX_new(kdf.get()));
  if (!context)
    return false;
  // Writable local copies, because the parameter constructors take non-const pointers. The
  // parameters refer to these buffers without copying them, so the buffers must live until
  // EVP_KDF_derive returns.
  std::string salt = header;
  std::string info = kKeyInfo;
  char digest[] = "SHA256";
  const std::array<OSSL_PARAM, 5> params = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, secret.data(), secret.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, salt.data(), salt.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, info.data(), info.size()),
      OSSL_PARAM_construct_end()};
  // Receives 44 bytes, 32 for the cipher key and 12 for the nonce; the caller's key is replaced
  // only after success.
  std::string derived(kKeySize, '\0');
  if (EVP_KDF_derive(context.get(), bytes(derived), derived.size(), params.data()) != 1)
    return false;
  key = std::move(derived);
  return true;
}

enum class CipherDirection { kEncrypt, kDecrypt };

// Runs ChaCha20-Poly1305 over input; encrypting appends the tag, decrypting checks it.
bool runCipher(CipherDirection direction, const std::string& input, const std::string& key,
               std::string& output) {
  const bool encrypt = direction == CipherDirection::kEncrypt;
  // Checked before the pointer arithmetic below, which takes the nonce from byte 32 of the key
  // string. Since the nonce is part of that string, encoding different texts calls for a fresh
  // header each time.
  if (key.size() != kKeySize)
    return false;
  // A body must at least hold its tag; one of exactly 16 bytes decodes to an empty text.
  if (!encrypt && input.size() < kTagSize)
    return false;
  const std::unique_ptr<EVP_CIPHER_CTX, KdfDeleter> context(EVP_CIPHER_CTX_new());
  if (!context)
    return false;
  const unsigned char* cipherKey = bytes(key);
  const unsigned char* nonce = cipherKey + kCipherKeySize;
  if (EVP_CipherInit_ex(context.get(), EVP_chacha20_poly1305(), nullptr, cipherKey, nonce,
                        encrypt ? 1 : 0) != 1)
    return false;
  // A text of 100 bytes gives a body of 116; decoding takes 16 off again and leaves 100.
  const std::size_t payloadSize = encrypt ? input.size() : input.size() - kTagSize;
  std::string result(payloadSize + (encrypt ? kTagSize : 0), '\0');
  int written = 0;
  // An empty payload skips this step, and the final call still makes or checks its tag.
  if (payloadSize > 0 && EVP_CipherUpdate(context.get(), bytes(result), &written, bytes(input),
                                          static_cast<int>(payloadSize)) != 1)
    return false;
  // The expected tag has to be set before the final call, which does the comparing.
  if (!encrypt) {
    std::string tag = input.substr(payloadSize);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, static_cast<int>(kTagSize),
                            tag.data()) != 1)
      return false;
  }
  int finalWritten = 0;
  // When decoding, this fails on a wrong key or altered body; the decrypted bytes are then dropped
  // and output stays as it was.
  if (EVP_CipherFinal_ex(context.get(), bytes(result) + written, &finalWritten) != 1)
    return false;
  // The tag exists only after the final call, and goes directly behind the payload.
  if (encrypt && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG,
                                     static_cast<int>(kTagSize), bytes(result) + payloadSize) != 1)
    return false;
  output = std::move(result);
  return true;
}

}  // namespace

bool CQxNoteService::NewHeaderAndKey(std::string& header, std::string& key) const {
  std::string fresh(kHeaderSize, '\0');
  if (RAND_bytes(bytes(fresh), static_cast<int>(fresh.size())) != 1)
    return false;
  if (!deriveKey(fresh, key))
    return false;
  // Assigned last, so a failed derivation leaves both header and key unchanged.
  header = std::move(fresh);
  return true;
}

bool CQxNoteService::KeyFromHeader(const std::string& header, std::string& key) const {
  if (header.size() != kHeaderSize)
    return false;
  return deriveKey(header, key);
}

bool CQxNoteService::EncodeBody(const std::string& text, const std::string& key,
                                std::string& body) const {
  return runCipher(CipherDirection::kEncrypt, text, key, body);
}

bool CQxNoteService::DecodeBody(const std::string& body, const std::string& key,
                                std::string& text) const {
  return runCipher(CipherDirection::kDecrypt, body, key, text);
}

std::uint64_t CQxNoteService::MaxDataFileBytes() const {
  const std::string text = BvHostSettings::instance().value(kMaxDataFileBytesKey);
  std::uint64_t limit = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
  // The whole text must be a positive decimal number that fits: "1048576" is taken, while "64M",
  // "0", "-1" or an overflowing number gives the default.
  const bool usable = error == std::errc() && end == text.data() + text.size() && limit > 0;
  return usable ? limit : kDefaultMaxDataFileBytes;
}

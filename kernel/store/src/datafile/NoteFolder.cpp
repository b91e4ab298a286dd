// Where the data file of a drawing lives: a folder named by the MD5 of the drawing's file
// name, beside the drawing.
#include <store/datafile/DataFile.h>

#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include "datafile/DataFileNames.h"

#include <host/NativePath.h>

#include <bvad/BvEdSysVars.h>

#include <openssl/evp.h>

#include <array>
#include <cassert>
#include <memory>

namespace {

// Derives where a drawing's data file lives. The UTF-8 bytes of the drawing's file name are hashed
// into a hex folder name, which is joined to the drawing's folder and then to a data file name.
// The current drawing is found through system variables, while DataFilePathFor works from a given
// path.
struct DigestDeleter {
  void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
};

BvString stringVariable(const wchar_t* name) {
  BvResbuf value;
  if (bvedGetVar(name, &value) != RTNORM || value.type != BvResbufType::kString)
    return {};
  return value.string;
}

}  // namespace

BvString NoteFolderName(const BvString& fileName) {
  const std::string bytes = ToUtf8(fileName);
  const std::unique_ptr<EVP_MD, DigestDeleter> md5(EVP_MD_fetch(nullptr, "MD5", nullptr));
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int digestSize = 0;
  const bool digested = md5 && EVP_Digest(bytes.data(), bytes.size(), digest.data(), &digestSize,
                                          md5.get(), nullptr) == 1;
  assert(digested && "MD5 must be available in the crypto library");
  // With assertions compiled out, a failed digest reaches this return and gives an empty name.
  if (!digested)
    return {};
  constexpr wchar_t kHexDigits[] = L"0123456789abcdef";
  BvString name;
  for (unsigned int i = 0; i < digestSize; ++i) {
    // High half first, so byte 0x3f becomes "3f" and MD5's 16 bytes become 32 characters.
    name += kHexDigits[digest[i] >> 4];
    name += kHexDigits[digest[i] & 0x0f];
  }
  return name;
}

BvString GetNoteFolder() {
  const BvString folder = stringVariable(L"DWGPREFIX");
  // The trailing separator lets callers append a file name directly.
  return JoinPath(folder, NoteFolderName(stringVariable(L"DWGNAME"))) + kPathSeparator;
}

BvString GetDataFilePath(bool allowLegacy) {
  const BvString noteFolder = GetNoteFolder();
  const BvString encoded = noteFolder + store_detail::kEncodedDataFileName;
  // The legacy path is returned whenever the encoded file is missing, even if no legacy file
  // exists.
  if (allowLegacy && !NativePathExists(encoded))
    return noteFolder + store_detail::kLegacyDataFileName;
  return encoded;
}

BvString DataFilePathFor(const BvString& drawingPath) {
  const BvString noteFolder =
      FolderOfPath(drawingPath) + NoteFolderName(FileNameOfPath(drawingPath));
  return noteFolder + kPathSeparator + store_detail::kEncodedDataFileName;
}

// UTF-8 at the file boundary, through the host's conversion (Qt's codec).
#include <store/record/TextEncoding.h>

#include <bvad/BvUtf8.h>

#include <algorithm>

std::string ToUtf8(const BvString& text) { return bvToUtf8(text); }

BvString FromUtf8(std::string_view bytes) {
  // Most texts of a data file are ASCII, which widens byte for byte.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii)
    return BvString(bytes.begin(), bytes.end());
  return bvFromUtf8(bytes);
}

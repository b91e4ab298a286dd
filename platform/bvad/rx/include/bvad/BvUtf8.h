// Conversion between host strings and UTF-8 bytes.
#pragma once

#include <bvad/BvString.h>

#include <string>
#include <string_view>

// Invalid input never fails: it becomes the replacement character.
std::string bvToUtf8(const BvString& text);
BvString bvFromUtf8(std::string_view utf8);
// Whether bytes are well-formed UTF-8 (a text that bvFromUtf8 gives back unaltered).
bool bvIsValidUtf8(std::string_view bytes);

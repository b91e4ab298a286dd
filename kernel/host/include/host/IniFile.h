// Reading a value from an initialisation (INI) file.
#pragma once

#include <bvad/BvString.h>

#include <filesystem>
#include <string_view>

// The value of key in section of the INI file at path (UTF-8), read as the system's profile
// reading reads it: section and key names match without regard to letter case, the first
// section and the first key of those names count, and the value is the text after "=" with the
// blanks at both ends and then one pair of surrounding quotes removed. Nothing else is done to
// it: commas, semicolons and backslashes are part of the value. Empty when the file cannot be
// read, or the section or the key is missing.
[[nodiscard]] BvString ReadIniString(const std::filesystem::path& path, std::wstring_view section,
                                     std::wstring_view key);

// Reading a value from an initialisation (INI) file.
#pragma once

#include <bvad/BvString.h>

#include <filesystem>
#include <string_view>

// The value of key in section of the INI file at path, as the system's INI reading gives it:
// section and key names match without regard to letter case. Empty when the file cannot be
// read, or the section or the key is missing.
[[nodiscard]] BvString ReadIniString(const std::filesystem::path& path, std::wstring_view section,
                                     std::wstring_view key);

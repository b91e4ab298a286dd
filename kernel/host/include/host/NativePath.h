// The module's paths are wide texts; the system's file names are UTF-8 bytes. A
// std::filesystem::path built from a wide text converts through the "C" locale and throws on
// the first character beyond ASCII, so every path the module hands to the file system is made
// here.
#pragma once

#include <bvad/BvString.h>

#include <filesystem>

[[nodiscard]] std::filesystem::path NativePath(const BvString& path);
// Whether something exists at path (links followed); false for an empty path or when the
// system cannot tell.
[[nodiscard]] bool NativePathExists(const BvString& path);

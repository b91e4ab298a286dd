// The file on disk and the instance handle of the module that holds the calling code.
#pragma once

#include <bvad/BvUiTypes.h>

#include <filesystem>

// The absolute path of the module file (or, linked into a program, of the program) that holds
// this code; empty when the system cannot tell.
[[nodiscard]] std::filesystem::path ModuleFilePath();

// The module's instance handle: its load address, which is unique among the loaded modules.
// The module's dialog resources are registered under it.
[[nodiscard]] HINSTANCE ModuleInstanceHandle();

// Cutting and joining file paths at the native separator.
#pragma once

#include <bvad/BvString.h>

inline constexpr wchar_t kPathSeparator = L'/';

// Everything up to and including the last separator; empty when there is none.
BvString FolderOfPath(const BvString& path);
// Everything after the last separator; the whole path when there is none.
BvString FileNameOfPath(const BvString& path);
// folder followed by name, with one separator between them when folder is not empty.
BvString JoinPath(const BvString& folder, const BvString& name);

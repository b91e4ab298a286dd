// Replacing a file's content so that the old content stays whole until the new one is complete.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace bvdb_file {

// Writes content to a temporary file in the folder of path, syncs it, renames it over path and
// syncs the folder. On failure path is untouched, the temporary file removed, and error tells
// what failed.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view content,
                                       std::string& error);
// The same with the content in pieces, written one after the other (no joined copy).
[[nodiscard]] bool writeFileAtomically(const std::string& path,
                                       std::initializer_list<std::string_view> pieces,
                                       std::string& error);

}  // namespace bvdb_file

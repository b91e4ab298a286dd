// The identity record's bytes and their parse, for the public read and the search beside a
// drawing, which opens each record relative to the open folder.
#pragma once

#include <store/identity/NoteFolderIdentity.h>

#include <optional>
#include <string>
#include <string_view>

namespace store_detail {

// A record holds three short texts; anything larger is no record.
inline constexpr std::size_t kLargestIdentityRecord = 16384;

// The bytes of the record at path (relative to the open folder folderFd, or AT_FDCWD), at most
// kLargestIdentityRecord of them; none for anything else. A link is not followed; a FIFO or a
// device in its place is not waited for (it gives nothing or no record), a folder gives nothing.
[[nodiscard]] std::optional<std::string> IdentityRecordText(int folderFd, const char* path);
// The record a text holds; none when it is no JSON object with the three members as they must
// be.
[[nodiscard]] std::optional<NoteFolderIdentity> ParseIdentityRecord(std::string_view text);

}  // namespace store_detail

// One media file fetched from the host's media source with libcurl.
#pragma once

#include <optional>
#include <string>

namespace bvnote_download {

struct TransferLimits {
  long connectMilliseconds = 10000;
  long stallMilliseconds = 30000;
};

// The limits from the host settings, the defaults for a missing or unusable value.
[[nodiscard]] TransferLimits transferLimitsFromSettings();

// BASE + key escaped as one path element, from the setting "NoteService/MediaUrl"; none when
// that setting is not an http://, https:// or file:// URL ending in "/", or the key is refused.
[[nodiscard]] std::optional<std::string> mediaUrlOf(const std::string& keyUtf8);

// Writes what url gives into the open file; false on a failed connection, an HTTP error status,
// a transfer that broke off or stalled, or a write that failed.
[[nodiscard]] bool fetchUrl(const std::string& url, int descriptor, const TransferLimits& limits);

}  // namespace bvnote_download

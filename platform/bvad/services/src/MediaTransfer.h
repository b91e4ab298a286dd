// One media file fetched from the host's media source with libcurl.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bvnote_download {

struct TransferLimits {
  long connectMilliseconds = 10000;
  long stallMilliseconds = 30000;
  long totalMilliseconds = 120000;
  long long maxBytes = 536870912;  // 512 MiB
};

// The limits from the host settings, the defaults for a missing or unusable value.
[[nodiscard]] TransferLimits transferLimitsFromSettings();

// BASE + key escaped as one path element, from the setting "NoteService/MediaUrl"; none when
// that setting is not an http://, https:// or file:// URL ending in "/", or the key is refused.
[[nodiscard]] std::optional<std::string> mediaUrlOf(const std::string& keyUtf8);

// Asked about every tenth of a second while a transfer runs; true stops it as a failure.
using TransferWatch = std::function<bool()>;

// Writes what url gives into the open file; false on a failed connection, an HTTP error status,
// a redirect to another protocol or from https to http, a transfer that broke off, stalled, ran
// past the total time or the size limit, an empty body or an HTML page, a write that failed, or
// when the watch stopped it.
[[nodiscard]] bool fetchUrl(const std::string& url, int descriptor, const TransferLimits& limits,
                            const TransferWatch& watch);

}  // namespace bvnote_download

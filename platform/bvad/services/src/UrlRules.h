// The text rules of media URLs: schemes compared without case, and the redirect a media download
// refuses beyond those its protocol list refuses.
#pragma once

#include <string_view>

namespace bvnote_download {

// Whether text begins with lowerPrefix (lower case), letter case ignored.
[[nodiscard]] bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix);

// True when headerLine is a "Location" header that would take a transfer of currentUrl from
// https to plain http; a relative or scheme-relative location keeps the scheme.
[[nodiscard]] bool isDowngradingRedirect(std::string_view currentUrl, std::string_view headerLine);

}  // namespace bvnote_download

// A media download that went to https stays there: a redirect back to http is refused.
#include "UrlRules.h"

#include <algorithm>
#include <cctype>

namespace bvnote_download {
namespace {

// Recognises, from one response header line and the current URL, a redirect that would leave https
// for plain http.
constexpr std::string_view kLocationField = "location:";
constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
  return text.size() >= lowerPrefix.size() &&
         std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char a, char b) {
           // The cast matters: tolower is undefined for negative char values other than EOF.
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

bool isDowngradingRedirect(std::string_view currentUrl, std::string_view headerLine) {
  if (!startsWithIgnoringCase(currentUrl, "https:") ||
      !startsWithIgnoringCase(headerLine, kLocationField))
    return false;
  std::string_view location = headerLine.substr(kLocationField.size());
  const std::size_t start = location.find_first_not_of(kBlanks);
  // A blank location becomes an empty view, since substr with npos would throw.
  location = start == std::string_view::npos ? std::string_view() : location.substr(start);
  // The colon keeps "https:" from matching.
  return startsWithIgnoringCase(location, "http:");
}

}  // namespace bvnote_download

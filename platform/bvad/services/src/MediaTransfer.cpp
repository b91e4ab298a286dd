// Fetching one media file with libcurl: redirects only between http and https, an HTTP error
// status as a failure, a connect time-out and a stall time-out.
#include "MediaTransfer.h"

#include <bvad/BvHostSettings.h>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace bvnote_download {
namespace {

constexpr char kMediaUrlKey[] = "NoteService/MediaUrl";
constexpr char kConnectTimeoutKey[] = "NoteService/ConnectTimeoutMs";
constexpr char kStallTimeoutKey[] = "NoteService/StallTimeoutMs";
constexpr long kMaxRedirects = 10;

using Clock = std::chrono::steady_clock;

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlStringDeleter {
  void operator()(char* text) const { curl_free(text); }
};

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

bool isFileUrl(std::string_view url) { return startsWithIgnoringCase(url, "file://"); }

bool isUsableBase(std::string_view base) {
  const bool knownScheme = startsWithIgnoringCase(base, "http://") ||
                           startsWithIgnoringCase(base, "https://") || isFileUrl(base);
  return knownScheme && base.back() == '/';
}

struct TransferState {
  int descriptor;
  bool writeFailed = false;
  long stallMilliseconds;
  curl_off_t lastBytes = 0;
  Clock::time_point lastProgress = Clock::now();
};

std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* context) {
  auto* state = static_cast<TransferState*>(context);
  const std::size_t total = size * count;
  std::size_t written = 0;
  while (written < total) {
    const ssize_t n = ::write(state->descriptor, data + written, total - written);
    if (n <= 0) {
      state->writeFailed = true;
      return 0;
    }
    written += static_cast<std::size_t>(n);
  }
  return total;
}

// Aborts the transfer when no byte has arrived for the stall time.
int watchForStall(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto* state = static_cast<TransferState*>(context);
  const Clock::time_point now = Clock::now();
  if (received != state->lastBytes) {
    state->lastBytes = received;
    state->lastProgress = now;
    return 0;
  }
  const auto quiet =
      std::chrono::duration_cast<std::chrono::milliseconds>(now - state->lastProgress);
  return quiet.count() > state->stallMilliseconds ? 1 : 0;
}

long positiveSetting(const char* key, long fallback) {
  const int value = BvHostSettings::instance().intValue(key, 0);
  return value > 0 ? value : fallback;
}

}  // namespace

TransferLimits transferLimitsFromSettings() {
  TransferLimits limits;
  limits.connectMilliseconds = positiveSetting(kConnectTimeoutKey, limits.connectMilliseconds);
  limits.stallMilliseconds = positiveSetting(kStallTimeoutKey, limits.stallMilliseconds);
  return limits;
}

std::optional<std::string> mediaUrlOf(const std::string& keyUtf8) {
  const std::string base = BvHostSettings::instance().value(kMediaUrlKey);
  if (!isUsableBase(base) || keyUtf8.empty() || keyUtf8 == "." || keyUtf8 == "..")
    return std::nullopt;
  // A file source decodes the escapes of its path, so a "/" there would still leave the folder.
  if (isFileUrl(base) && keyUtf8.find('/') != std::string::npos)
    return std::nullopt;
  initCurlOnce();
  const std::unique_ptr<char, CurlStringDeleter> escaped(
      curl_easy_escape(nullptr, keyUtf8.data(), static_cast<int>(keyUtf8.size())));
  if (escaped == nullptr)
    return std::nullopt;
  return base + escaped.get();
}

bool fetchUrl(const std::string& url, int descriptor, const TransferLimits& limits) {
  initCurlOnce();
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (curl == nullptr)
    return false;
  TransferState state{descriptor, false, limits.stallMilliseconds};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, isFileUrl(url) ? 0L : 1L);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMilliseconds);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeToFile);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &watchForStall);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  const CURLcode result = curl_easy_perform(handle);
  return result == CURLE_OK && !state.writeFailed;
}

}  // namespace bvnote_download

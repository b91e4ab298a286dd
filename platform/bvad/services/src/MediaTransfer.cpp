// Fetching one media file with libcurl: redirects only between http and https and never from
// https back to http, an HTTP error status as a failure, a connect, stall and total time-out, a
// size limit, and no empty body or HTML page taken for a medium.
#include "MediaTransfer.h"

#include "UrlRules.h"

#include <bvad/BvHostSettings.h>

#include <curl/curl.h>

#include <charconv>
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
constexpr char kTotalTimeoutKey[] = "NoteService/TotalTimeoutMs";
constexpr char kMaxBytesKey[] = "NoteService/MaxDownloadBytes";
constexpr long kMaxRedirects = 10;
constexpr int kWatchMilliseconds = 100;

using Clock = std::chrono::steady_clock;

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlMultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CurlStringDeleter {
  void operator()(char* text) const { curl_free(text); }
};

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isFileUrl(std::string_view url) { return startsWithIgnoringCase(url, "file://"); }

bool isUsableBase(std::string_view base) {
  const bool knownScheme = startsWithIgnoringCase(base, "http://") ||
                           startsWithIgnoringCase(base, "https://") || isFileUrl(base);
  return knownScheme && base.back() == '/';
}

struct TransferState {
  CURL* handle;
  int descriptor;
  long stallMilliseconds;
  long long maxBytes;
  bool writeFailed = false;
  bool redirectRefused = false;
  long long bytes = 0;
  curl_off_t lastBytes = 0;
  Clock::time_point lastProgress = Clock::now();
};

std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* context) {
  auto* state = static_cast<TransferState*>(context);
  const std::size_t total = size * count;
  if (static_cast<long long>(total) > state->maxBytes - state->bytes) {
    state->writeFailed = true;
    return 0;
  }
  state->bytes += static_cast<long long>(total);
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

// Aborts the transfer at a redirect from https to http, before it is followed.
std::size_t checkHeader(char* data, std::size_t size, std::size_t count, void* context) {
  auto* state = static_cast<TransferState*>(context);
  const std::size_t total = size * count;
  const char* current = nullptr;
  curl_easy_getinfo(state->handle, CURLINFO_EFFECTIVE_URL, &current);
  if (current != nullptr && isDowngradingRedirect(current, std::string_view(data, total))) {
    state->redirectRefused = true;
    return 0;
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

// A byte count may pass the range of an int.
long long positiveByteCount(const char* key, long long fallback) {
  const std::string text = BvHostSettings::instance().value(key);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

// What a proxy or a login page answers instead of the medium.
bool isHtmlPage(CURL* handle) {
  const char* type = nullptr;
  return curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr &&
         startsWithIgnoringCase(type, "text/html");
}

// Runs the transfer, asking the watch between waits; the transfer's result, or
// CURLE_ABORTED_BY_CALLBACK when the watch stopped it.
CURLcode perform(CURL* handle, const TransferWatch& watch) {
  const std::unique_ptr<CURLM, CurlMultiDeleter> multi(curl_multi_init());
  if (multi == nullptr || curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
    return CURLE_OUT_OF_MEMORY;
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  for (int running = 1; running != 0;) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
      break;
    if (running != 0 && (watch() || curl_multi_poll(multi.get(), nullptr, 0, kWatchMilliseconds,
                                                    nullptr) != CURLM_OK))
      break;
  }
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
      result = message->data.result;
  }
  curl_multi_remove_handle(multi.get(), handle);
  return result;
}

}  // namespace

TransferLimits transferLimitsFromSettings() {
  TransferLimits limits;
  limits.connectMilliseconds = positiveSetting(kConnectTimeoutKey, limits.connectMilliseconds);
  limits.stallMilliseconds = positiveSetting(kStallTimeoutKey, limits.stallMilliseconds);
  limits.totalMilliseconds = positiveSetting(kTotalTimeoutKey, limits.totalMilliseconds);
  limits.maxBytes = positiveByteCount(kMaxBytesKey, limits.maxBytes);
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

bool fetchUrl(const std::string& url, int descriptor, const TransferLimits& limits,
              const TransferWatch& watch) {
  initCurlOnce();
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (curl == nullptr)
    return false;
  CURL* handle = curl.get();
  TransferState state{handle, descriptor, limits.stallMilliseconds, limits.maxBytes};
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, isFileUrl(url) ? 0L : 1L);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMilliseconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.totalMilliseconds);
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &checkHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeToFile);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &watchForStall);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  const CURLcode result = perform(handle, watch);
  return result == CURLE_OK && !state.writeFailed && !state.redirectRefused && state.bytes > 0 &&
         !isHtmlPage(handle);
}

}  // namespace bvnote_download

// Keeping a data file that cannot be read before a save replaces it.
#include "datafile/UnreadableFile.h"

#include <store/NoteStore.h>

#include <ctime>
#include <filesystem>
#include <string>

namespace store_detail {
namespace {

constexpr char kUnreadableSuffix[] = ".unreadable-";

// The UTC time as 20261222T153000Z.
std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

bool KeepUnreadableFile(const BvString& path) {
  const std::string original = NoteStore::ToUtf8(path);
  const std::string base = original + kUnreadableSuffix + timeStamp();
  // A name that is not taken yet: an earlier copy is never overwritten.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string copyPath = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    std::error_code error;
    if (std::filesystem::exists(copyPath, error))
      continue;
    return std::filesystem::copy_file(original, copyPath, std::filesystem::copy_options::none,
                                      error);
  }
  return false;
}

}  // namespace store_detail

// The cache folder of converted DXF drawings.
#include "DxfCache.h"

#include "AtomicFileWrite.h"
#include "ContentHash.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace bvdb_file {
namespace {

// Keeps converted drawings as files in one folder, each with a head line made of a tag and the
// SHA-256 of the drawing after it. A look-up recomputes that hash and deletes the entry when it
// differs. A hit also renews the file's modification time, which serves as the record of last use
// when a store trims the folder to its limit.
constexpr std::string_view kEntryTag = "bvviewer-dxf-cache ";
constexpr std::string_view kEntryExtension = ".drawing";

}  // namespace

DxfCache::DxfCache(std::filesystem::path folder, std::uint64_t limitBytes)
    : folder_(std::move(folder)), limitBytes_(limitBytes) {}

std::string DxfCache::key(std::string_view dxfContent, std::string_view importer) {
  // 64 digits, a dash and 16 digits make a name of 81 characters. A change in either the DXF or
  // the importer gives another key, so an outdated conversion is simply not found and ages out
  // through trim.
  return sha256Hex(dxfContent) + "-" + sha256Hex(importer).substr(0, 16);
}

std::filesystem::path DxfCache::entryPath(const std::string& key) const {
  return folder_ / (key + std::string(kEntryExtension));
}

std::optional<std::string> DxfCache::find(const std::string& key) const {
  const std::filesystem::path path = entryPath(key);
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::ostringstream read;
  read << file.rdbuf();
  std::string entry = std::move(read).str();
  const std::size_t headEnd = entry.find('\n');
  const std::string_view head = std::string_view(entry).substr(0, headEnd);
  // The order matters: without a line end, headEnd + 1 would wrap to 0, and the tag must be there
  // before its length is cut off. An empty file has no line end and is dropped too.
  if (file.bad() || headEnd == std::string::npos || !head.starts_with(kEntryTag) ||
      head.substr(kEntryTag.size()) != sha256Hex(std::string_view(entry).substr(headEnd + 1))) {
    drop(key);
    return std::nullopt;
  }
  std::error_code ignored;
  // A failure to set the time is ignored, as it only makes the entry look older to trim.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
  entry.erase(0, headEnd + 1);
  return entry;
}

void DxfCache::store(const std::string& key, std::string_view drawing) const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error)
    return;
  const std::string head = std::string(kEntryTag) + sha256Hex(drawing) + '\n';
  std::string ignored;
  if (writeFileAtomically(entryPath(key).string(), {head, drawing}, ignored))
    trim();
}

void DxfCache::drop(const std::string& key) const {
  std::error_code ignored;
  std::filesystem::remove(entryPath(key), ignored);
}

void DxfCache::trim() const {
  struct Entry {
    std::filesystem::path path;
    std::filesystem::file_time_type used;
    std::uintmax_t size;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
    std::error_code itemError;
    if (item.path().extension() != kEntryExtension || !item.is_regular_file(itemError))
      continue;
    const std::uintmax_t size = item.file_size(itemError);
    const auto used = item.last_write_time(itemError);
    if (itemError)
      continue;
    entries.push_back({item.path(), used, size});
    total += size;
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used < b.used; });
  // Oldest first: with a limit of 100 and sizes 40, 50 and 60, the total of 150 falls to 110, then
  // to 60, and the last entry stays. An entry larger than the limit by itself is removed even if
  // just stored.
  for (const Entry& entry : entries) {
    if (total <= limitBytes_)
      break;
    std::error_code ignored;
    // A file that could not be removed still counts towards the total, so the loop goes on to the
    // next one.
    if (std::filesystem::remove(entry.path, ignored))
      total -= entry.size;
  }
}

}  // namespace bvdb_file

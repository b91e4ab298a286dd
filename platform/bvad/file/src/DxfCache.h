// Converted DXF drawings kept per user between openings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bvdb_file {

// One file per converted drawing, named by the DXF's content hash and the importer's version;
// each begins with a line holding the hash of the rest, so a damaged entry is noticed.
class DxfCache {
public:
  DxfCache(std::filesystem::path folder, std::uint64_t limitBytes);

  // The key of a DXF's conversion by an importer: both contents hashed.
  [[nodiscard]] static std::string key(std::string_view dxfContent, std::string_view importer);

  // The converted drawing kept under the key, marked as just used; an entry that is damaged is
  // removed and answers nothing.
  [[nodiscard]] std::optional<std::string> find(const std::string& key) const;
  // Keeps a conversion (written atomically), then drops the entries used longest ago while the
  // folder holds more than the limit. A cache that cannot be written is no error.
  void store(const std::string& key, std::string_view drawing) const;
  // Forgets an entry whose drawing the host refused.
  void drop(const std::string& key) const;

private:
  std::filesystem::path entryPath(const std::string& key) const;
  void trim() const;

  std::filesystem::path folder_;
  std::uint64_t limitBytes_;
};

}  // namespace bvdb_file

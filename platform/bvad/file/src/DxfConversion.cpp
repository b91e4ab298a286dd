// Choosing between the cache and the importer for a DXF.
#include "DxfConversion.h"

#include "DxfCache.h"
#include "DxfImportProcess.h"
#include "TextViewStream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace bvdb_file {
namespace {

std::optional<std::string> fileContent(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return file.bad() ? std::nullopt : std::optional(std::move(content).str());
}

// The files beside the importer whose names begin as its own does ("bvdxf": its modules and
// its font table), in the order of their names, as one text: what a conversion depends on.
std::string companionContent(const std::string& importer) {
  namespace fs = std::filesystem;
  const fs::path own(importer);
  std::vector<fs::path> companions;
  std::error_code error;
  for (fs::directory_iterator entry(own.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with("bvdxf") && entry->path() != own && entry->is_regular_file(error))
      companions.push_back(entry->path());
  }
  std::sort(companions.begin(), companions.end());
  std::string content;
  for (const fs::path& companion : companions)
    content += companion.filename().string() + '\0' + fileContent(companion).value_or("") + '\0';
  return content;
}

}  // namespace

bool buildFromDxf(const BvDxfImportSettings& settings, const std::string& path,
                  std::string_view content, const DrawingBuild& build, std::string& error) {
  if (settings.interpreter.empty()) {
    error = "a DXF drawing, which cannot be opened: the importer's Python with ezdxf is missing";
    return false;
  }
  const std::optional<std::string> importer = fileContent(settings.importer);
  if (!importer) {
    error = "a DXF drawing, which cannot be opened: the importer " + settings.importer +
            " cannot be read";
    return false;
  }
  std::optional<DxfCache> cache;
  std::string key;
  if (!settings.cacheFolder.empty()) {
    cache.emplace(settings.cacheFolder, settings.cacheBytes);
    key = DxfCache::key(content, *importer + companionContent(settings.importer));
    if (const std::optional<std::string> kept = cache->find(key)) {
      std::string ignored;
      TextViewStream drawing(*kept);
      if (build(drawing, ignored))
        return true;
      cache->drop(key);
    }
  }
  bool built = false;
  std::string buildError;
  const DxfImportResult result = runDxfImporter(
      settings, path, [&](std::istream& drawing) { built = build(drawing, buildError); });
  if (!result.converted) {
    error = "cannot open the DXF: " + result.failure;
    return false;
  }
  if (!built) {
    error = "cannot open the DXF: its conversion is refused: " + buildError;
    return false;
  }
  if (cache)
    cache->store(key, result.drawing);
  return true;
}

}  // namespace bvdb_file

// Choosing between the cache and the importer for a DXF.
#include "DxfConversion.h"

#include "DxfCache.h"
#include "DxfImportProcess.h"
#include "TextViewStream.h"

#include <fstream>
#include <optional>
#include <sstream>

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
    key = DxfCache::key(content, *importer);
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

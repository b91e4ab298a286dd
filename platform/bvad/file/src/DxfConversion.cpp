// Choosing between the cache and the importer for a DXF.
#include "DxfConversion.h"

#include "DxfCache.h"
#include "DxfImportProcess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace bvdb_file {
namespace {

// Turns a DXF into a built database, preferring a kept conversion over a run of the importer. The
// importer's own bytes go into the cache key together with the DXF's, so they are read before the
// cache is asked. A kept conversion that does not build is dropped and the importer runs instead,
// and a new conversion is stored only after it has built.
std::optional<std::string> fileContent(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return file.bad() ? std::nullopt : std::optional(std::move(content).str());
}

// The importer's bytes followed by those of the Python modules beside it, in the order of their
// names: what a conversion depends on besides the DXF.
std::optional<std::string> importerContent(const std::string& importer) {
  std::optional<std::string> content = fileContent(importer);
  if (!content)
    return std::nullopt;
  const std::filesystem::path own(importer);
  std::vector<std::filesystem::path> modules;
  std::error_code error;
  // A folder that cannot be listed ends the loop without failing the conversion; the content then
  // holds the importer and the modules found so far.
  for (std::filesystem::directory_iterator entry(own.parent_path(), error), end;
       !error && entry != end; entry.increment(error))
    if (entry->path().extension() == ".py" && entry->path().filename() != own.filename())
      modules.push_back(entry->path());
  // Directory order is unspecified, so without the sort the same files could give different keys
  // from one run to the next.
  std::sort(modules.begin(), modules.end());
  for (const std::filesystem::path& module : modules)
    if (const std::optional<std::string> bytes = fileContent(module.string()))
      *content += *bytes;
  return content;
}

}  // namespace

bool buildFromDxf(const BvDxfImportSettings& settings, const std::string& path,
                  std::string_view content, const DrawingBuild& build, std::string& error) {
  if (settings.interpreter.empty()) {
    error = "a DXF drawing, which cannot be opened: the importer's Python with ezdxf is missing";
    return false;
  }
  // Needed even when no cache is used: an importer that cannot be read fails here with its own
  // message, before any process is started.
  const std::optional<std::string> importer = importerContent(settings.importer);
  if (!importer) {
    error = "a DXF drawing, which cannot be opened: the importer " + settings.importer +
            " cannot be read";
    return false;
  }
  // Stays empty when no cache folder is set, which skips both the look-up and the store.
  std::optional<DxfCache> cache;
  std::string key;
  if (!settings.cacheFolder.empty()) {
    cache.emplace(settings.cacheFolder, settings.cacheBytes);
    key = DxfCache::key(content, *importer);
    if (const std::optional<std::string> kept = cache->find(key)) {
      // The refusal of a kept drawing is not reported, because the importer still gets its turn
      // below.
      std::string ignored;
      if (build(*kept, ignored))
        return true;
      cache->drop(key);
    }
  }
  const DxfImportResult result = runDxfImporter(settings, path);
  if (!result.converted) {
    error = "cannot open the DXF: " + result.failure;
    return false;
  }
  std::string buildError;
  if (!build(result.drawing, buildError)) {
    error = "cannot open the DXF: its conversion is refused: " + buildError;
    return false;
  }
  // Reached only after a successful build, so a conversion the host refuses is never kept.
  if (cache)
    cache->store(key, result.drawing);
  return true;
}

}  // namespace bvdb_file

// Setting up the DXF importer for the host.
#include "DxfImportSetup.h"

#include "DxfImporterPaths.h"

#include <bvad/BvDxfImport.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvHostSettings.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Gathers the importer's settings from the host settings, the environment and built-in defaults,
// then hands them to the host in one call. Numbers pass through one strict parser, and the time
// and memory limits are then held to a usable range.
constexpr char kPythonKey[] = "Viewer/DxfPython";
constexpr char kCacheBytesKey[] = "Viewer/DxfCacheBytes";
constexpr char kCpuSecondsKey[] = "Viewer/DxfImportSeconds";
constexpr char kMemoryBytesKey[] = "Viewer/DxfImportMemoryBytes";

// A whole number of the settings, or the fallback when the value is missing or no number.
std::uint64_t numberSetting(const char* key, std::uint64_t fallback) {
  const std::string text = BvHostSettings::instance().value(key);
  // Only plain digits pass, so a sign, space or unit gives the fallback. Nineteen digits always
  // fit in 64 bits, so the conversion cannot overflow.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19)
    return fallback;
  return std::strtoull(text.c_str(), nullptr, 10);
}

// $XDG_CACHE_HOME/bvviewer, or ~/.cache/bvviewer; empty without either.
std::string cacheFolder() {
  // A relative path is ignored, as it would depend on the working directory.
  if (const char* given = std::getenv("XDG_CACHE_HOME"); given != nullptr && *given == '/')
    return (std::filesystem::path(given) / "bvviewer").string();
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return (std::filesystem::path(home) / ".cache" / "bvviewer").string();
  return {};
}

}  // namespace

void useDxfImporter(const std::string& programFolder, std::function<void(int)> progress) {
  BvDxfImportSettings settings;
  const BvHostSettings& host = BvHostSettings::instance();
  settings.interpreter = host.contains(kPythonKey) ? host.value(kPythonKey) : kDxfPython;
  settings.importer = (std::filesystem::path(programFolder) / kDxfImporterName).string();
  // Held between one second and a day (86400), which also makes the narrowing cast lossless; a
  // setting of 0 becomes 1.
  settings.cpuSeconds = static_cast<unsigned>(std::max<std::uint64_t>(
      1, std::min<std::uint64_t>(numberSetting(kCpuSecondsKey, 120), 24 * 3600)));
  // At least 64 MiB, and 4 GiB when unset.
  settings.memoryBytes = std::max<std::uint64_t>(
      std::uint64_t{64} << 20, numberSetting(kMemoryBytesKey, std::uint64_t{4} << 30));
  settings.cacheFolder = cacheFolder();
  // 1 GiB when unset; unlike the limits above, a 0 is passed on as it is.
  settings.cacheBytes = numberSetting(kCacheBytesKey, std::uint64_t{1} << 30);
  settings.progress = std::move(progress);
  bvSetDxfImportSettings(std::move(settings));
}

void printDxfProgress(int percent) { bvutPrintf(L"\nOpening the DXF: %d%%", percent); }

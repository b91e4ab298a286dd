// Opening DXF drawings: the importer program the host runs for them, its limits and its cache.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How a DXF is converted into the host's drawing format. The viewer sets these once at start;
// until then (and without an interpreter) a DXF is refused with one line saying why.
struct BvDxfImportSettings {
  // A Python interpreter that can import ezdxf; empty when none was found.
  std::string interpreter;
  // The importer program it runs (it also versions the cache: its bytes and those of the Python
  // modules beside it are part of the key).
  std::string importer;
  // Limits on the importer's process: CPU seconds (the wall-clock time allowed is twice that
  // and 5 s more) and address space.
  unsigned cpuSeconds = 120;
  std::uint64_t memoryBytes = std::uint64_t{4} << 30;
  // The folder of converted drawings kept between openings; empty: none is kept.
  std::string cacheFolder;
  // The most the cache folder holds; the entries used longest ago go first.
  std::uint64_t cacheBytes = std::uint64_t{1} << 30;
  // Told the percentage done while an open that has run longer than a second goes on.
  std::function<void(int percent)> progress;
};

void bvSetDxfImportSettings(BvDxfImportSettings settings);
const BvDxfImportSettings& bvDxfImportSettings();

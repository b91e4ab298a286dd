// Running the DXF importer as a child process under limits.
#pragma once

#include <bvad/BvDxfImport.h>

#include <string>

namespace bvdb_file {

struct DxfImportResult {
  bool converted = false;
  // The converted drawing (the importer's standard output) when converted.
  std::string drawing;
  // Otherwise why not, in a few words.
  std::string failure;
};

// Runs the importer on the file, without a shell, with the settings' CPU, memory and wall-clock
// limits. Progress lines it reports are handed to the settings' progress from one second on.
[[nodiscard]] DxfImportResult runDxfImporter(const BvDxfImportSettings& settings,
                                             const std::string& path);

}  // namespace bvdb_file

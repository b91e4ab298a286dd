// Running the DXF importer as a child process under limits.
#pragma once

#include <bvad/BvDxfImport.h>

#include <functional>
#include <istream>
#include <string>

namespace bvdb_file {

struct DxfImportResult {
  bool converted = false;
  // The converted drawing (every byte of the importer's standard output) when converted.
  std::string drawing;
  // Otherwise why not, in a few words.
  std::string failure;
};

// Reads the importer's standard output while the importer writes it.
using DxfOutputReader = std::function<void(std::istream& output)>;

// Runs the importer on the file, without a shell, with the settings' CPU, memory and wall-clock
// limits, and hands its standard output to read as a stream that ends when the importer closes
// it (or has to be stopped). Progress lines it reports are handed to the settings' progress from
// one second on, also while read reads.
[[nodiscard]] DxfImportResult runDxfImporter(const BvDxfImportSettings& settings,
                                             const std::string& path, const DxfOutputReader& read);

}  // namespace bvdb_file

// The host drawing of a DXF: from the cache, or from the importer.
#pragma once

#include <bvad/BvDxfImport.h>

#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace bvdb_file {

// Builds a database from a converted drawing's text, read from the stream to its end; false
// with the reason when it cannot.
using DrawingBuild = std::function<bool(std::istream& drawing, std::string& error)>;

// Converts the DXF at path (content its bytes) and hands the drawing to build. A kept
// conversion is used when there is one and it builds; otherwise the importer's output is built
// as the importer writes it, and kept once it builds. On failure, error says why in a few words.
[[nodiscard]] bool buildFromDxf(const BvDxfImportSettings& settings, const std::string& path,
                                std::string_view content, const DrawingBuild& build,
                                std::string& error);

}  // namespace bvdb_file

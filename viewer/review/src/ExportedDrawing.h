// Which drawing an exported PDF shows: its file name, kept in the PDF's document information so
// that the import takes replies only into the notes of that drawing (note IDs repeat from one
// drawing to the next).
#pragma once

#include <string>

class BvDbDatabase;

// The key of the document information dictionary.
inline constexpr const char* kExportedDrawingKey = "/BvReviewDrawing";

// The file name (without its folder, UTF-8) of the drawing's document; empty for a drawing that
// has none yet.
[[nodiscard]] std::string exportedDrawingName(BvDbDatabase& database);

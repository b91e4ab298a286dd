// Rendering a drawing's current layout, with its visible entities and notes, to a picture.
#pragma once

#include <string>

class BvDbDatabase;

// Writes a PNG of width x height pixels showing the current layout of database (model space
// fitted to the drawing's extents, a layout fitted to its sheet). On failure answers false
// and puts one clear line into error.
[[nodiscard]] bool bvgiRenderToPng(BvDbDatabase* database, const std::string& pngPath, int width,
                                   int height, std::string& error);

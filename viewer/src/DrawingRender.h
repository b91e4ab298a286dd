// Rendering a drawing to a PNG file and saying so on the transcript.
#pragma once

#include <string>

class BvDbDatabase;

inline constexpr int kDefaultRenderWidth = 1600;
inline constexpr int kDefaultRenderHeight = 1200;

// Prints "rendered SHOWNNAME (W x H)" on success, otherwise the renderer's one line.
bool renderDrawing(BvDbDatabase& database, const std::string& path, const std::string& shownName,
                   int width, int height);

// Rendering through the host's renderer.
#include "DrawingRender.h"

#include <bvad/BvGiRender.h>
#include <bvad/BvTranscript.h>

// Hands the drawing to the host's renderer and turns the outcome into one transcript line; a
// failure without an error text still gives a line, built from shownName.
bool renderDrawing(BvDbDatabase& database, const std::string& path, const std::string& shownName,
                   int width, int height) {
  std::string error;
  if (!bvgiRenderToPng(&database, path, width, height, error)) {
    bvTranscriptLine(error.empty() ? "cannot render \"" + shownName + "\"" : error);
    return false;
  }
  bvTranscriptLine("rendered " + shownName + " (" + std::to_string(width) + " x " +
                   std::to_string(height) + ")");
  return true;
}

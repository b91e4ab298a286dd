// Rendering entry point; the painter that draws entities is added with the geometry interface.
#include <bvad/BvGiRender.h>

bool bvgiRenderToPng(BvDbDatabase*, const std::string&, int, int, std::string& error) {
  error = "rendering is not available in this build";
  return false;
}

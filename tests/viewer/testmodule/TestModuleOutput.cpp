// Test module output.
#include "TestModuleOutput.h"

#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <cstdio>
#include <filesystem>

namespace testmodule {

// Puts one prefix on every transcript line and shortens values for it: a null or empty path
// becomes "(untitled)", and a point is printed without its z.
void say(const std::string& text) { bvTranscriptLine("[testmodule] " + text); }

std::string fileNameOf(const wchar_t* path) {
  if (path == nullptr || *path == L'\0')
    return "(untitled)";
  return bvToUtf8(std::filesystem::path(path).filename().wstring());
}

std::string pointText(const BvGePoint3d& point) {
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", point.x, point.y);
  return text;
}

}  // namespace testmodule

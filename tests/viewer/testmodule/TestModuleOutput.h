// What the test module prints: one line per thing it sees, names of files without folders.
#pragma once

#include <bvad/BvGePoint3d.h>

#include <string>

namespace testmodule {
void say(const std::string& text);
std::string fileNameOf(const wchar_t* path);
std::string pointText(const BvGePoint3d& point);
}  // namespace testmodule

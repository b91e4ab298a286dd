// Files for the benchmark programs: a scratch folder with a host settings file of its own, and
// files read and written whole. A benchmark that cannot set itself up aborts: its figures would
// mean nothing.
#pragma once

#include <bvad/BvHostSettings.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Makes /tmp/qxn-NAME-XXXXXX and points the host settings at "settings.ini" in it.
inline std::string MakeBenchFolder(const std::string& name) {
  std::string pattern = "/tmp/qxn-" + name + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    std::abort();
  BvHostSettings::instance().useFile(pattern + "/settings.ini");
  return pattern;
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// BvHostSettings: the host's settings, one INI file (the registry of the host lives there too).
#pragma once

#include <string>

class BvHostSettings {
public:
  static BvHostSettings& instance();

  // The INI file used from now on; by default "bvviewer.ini" in the user's configuration folder.
  void useFile(const std::string& path);
  std::string filePath() const;
  // $XDG_CONFIG_HOME/bvviewer/bvviewer.ini, or ~/.config/bvviewer/bvviewer.ini.
  static std::string defaultFilePath();

  // Keys are "Group/Name"; values are UTF-8.
  std::string value(const std::string& key, const std::string& fallback = {}) const;
  int intValue(const std::string& key, int fallback) const;
  void setValue(const std::string& key, const std::string& value);
  bool contains(const std::string& key) const;

private:
  BvHostSettings();
  std::string path_;
};

// BvHostSettings: the host's settings, one INI file (the registry of the host lives there too).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

class QSettings;

class BvHostSettings {
public:
  static BvHostSettings& instance();

  // The INI file used from now on; by default "bvviewer.ini" in the user's configuration folder.
  // It is read when first used; what other programs write into it meanwhile is seen after the
  // next useFile.
  void useFile(const std::string& path);
  std::string filePath() const;
  // $XDG_CONFIG_HOME/bvviewer/bvviewer.ini, or ~/.config/bvviewer/bvviewer.ini.
  static std::string defaultFilePath();

  // Keys are "Group/Name"; values are UTF-8.
  std::string value(const std::string& key, const std::string& fallback = {}) const;
  int intValue(const std::string& key, int fallback) const;
  void setValue(const std::string& key, const std::string& value);
  bool contains(const std::string& key) const;
  // Grows with every setValue and useFile, so that a caller may keep a value it read until the
  // next change.
  std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

private:
  BvHostSettings();
  ~BvHostSettings();
  // The open settings of the file in use, opened on first use; settings are read on hot paths
  // (every note asks for the note module's version), so the file is not opened anew each time.
  QSettings& settings() const;
  // The value read from the file, or kept from an earlier read; the caller holds the mutex.
  const std::optional<std::string>& storedValue(const std::string& key) const;

  mutable std::mutex mutex_;
  std::string path_;
  mutable std::unique_ptr<QSettings> settings_;
  // Values read so far (none for a missing key), kept until the next setValue or useFile:
  // QSettings answers with a conversion of key and value on every read.
  mutable std::unordered_map<std::string, std::optional<std::string>> readValues_;
  // The same for whole numbers (none when the value is missing or not a number).
  mutable std::unordered_map<std::string, std::optional<int>> readInts_;
  std::atomic<std::uint64_t> generation_{0};
};

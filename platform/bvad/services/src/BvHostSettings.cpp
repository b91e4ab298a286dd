// The host's settings in one INI file, read and written through QSettings.
#include <bvad/BvHostSettings.h>

#include <QDir>
#include <QSettings>
#include <QString>

#include <cstdlib>

namespace {

constexpr char kSettingsFolderName[] = "bvviewer";
constexpr char kSettingsFileName[] = "bvviewer.ini";

}  // namespace

std::string BvHostSettings::defaultFilePath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  QString folder = configHome != nullptr && configHome[0] != '\0'
                       ? QString::fromLocal8Bit(configHome)
                       : QDir::homePath() + QStringLiteral("/.config");
  folder += QLatin1Char('/') + QLatin1String(kSettingsFolderName);
  return (folder + QLatin1Char('/') + QLatin1String(kSettingsFileName)).toStdString();
}

BvHostSettings::BvHostSettings() : path_(defaultFilePath()) {}

BvHostSettings::~BvHostSettings() = default;

BvHostSettings& BvHostSettings::instance() {
  static BvHostSettings settings;
  return settings;
}

QSettings& BvHostSettings::settings() const {
  if (settings_ == nullptr)
    settings_ = std::make_unique<QSettings>(QString::fromStdString(path_), QSettings::IniFormat);
  return *settings_;
}

void BvHostSettings::useFile(const std::string& path) {
  const std::lock_guard lock(mutex_);
  path_ = path;
  settings_.reset();
  readValues_.clear();
  readInts_.clear();
  generation_.fetch_add(1, std::memory_order_release);
}

std::string BvHostSettings::filePath() const {
  const std::lock_guard lock(mutex_);
  return path_;
}

const std::optional<std::string>& BvHostSettings::storedValue(const std::string& key) const {
  auto cached = readValues_.find(key);
  if (cached == readValues_.end()) {
    const QVariant stored = settings().value(QString::fromStdString(key));
    cached = readValues_
                 .emplace(key, stored.isValid() ? std::optional(stored.toString().toStdString())
                                                : std::nullopt)
                 .first;
  }
  return cached->second;
}

std::string BvHostSettings::value(const std::string& key, const std::string& fallback) const {
  const std::lock_guard lock(mutex_);
  return storedValue(key).value_or(fallback);
}

int BvHostSettings::intValue(const std::string& key, int fallback) const {
  const std::lock_guard lock(mutex_);
  auto cached = readInts_.find(key);
  if (cached == readInts_.end()) {
    bool ok = false;
    const int number =
        QString::fromStdString(storedValue(key).value_or(std::string())).trimmed().toInt(&ok);
    cached = readInts_.emplace(key, ok ? std::optional(number) : std::nullopt).first;
  }
  return cached->second.value_or(fallback);
}

void BvHostSettings::setValue(const std::string& key, const std::string& value) {
  const std::lock_guard lock(mutex_);
  settings().setValue(QString::fromStdString(key), QString::fromStdString(value));
  settings().sync();
  readValues_.clear();
  readInts_.clear();
  generation_.fetch_add(1, std::memory_order_release);
}

bool BvHostSettings::contains(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  return settings().contains(QString::fromStdString(key));
}

// INI values through Qt's INI reading, with section and key names matched regardless of case.
#include <host/IniFile.h>

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <system_error>

namespace {

QString findIgnoringCase(const QStringList& names, std::wstring_view wanted) {
  const QString wantedName =
      QString::fromWCharArray(wanted.data(), static_cast<qsizetype>(wanted.size()));
  for (const QString& name : names) {
    if (name.compare(wantedName, Qt::CaseInsensitive) == 0)
      return name;
  }
  return {};
}

}  // namespace

BvString ReadIniString(const std::filesystem::path& path, std::wstring_view section,
                       std::wstring_view key) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {};
  QSettings settings(QFile::decodeName(path.c_str()), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError)
    return {};
  const QString group = findIgnoringCase(settings.childGroups(), section);
  if (group.isEmpty())
    return {};
  settings.beginGroup(group);
  const QString name = findIgnoringCase(settings.childKeys(), key);
  if (name.isEmpty())
    return {};
  const QVariant value = settings.value(name);
  // Qt reads an unquoted value with commas as a list of its parts.
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList().join(QStringLiteral(", ")).toStdWString();
  return value.toString().toStdWString();
}

// Conversion between host strings and UTF-8 through Qt's codec.
#include <bvad/BvUtf8.h>

#include <QString>
#include <QStringDecoder>

std::string bvToUtf8(const BvString& text) {
  return QString::fromStdWString(text).toUtf8().toStdString();
}

BvString bvFromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdWString();
}

bool bvIsValidUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  static_cast<void>(
      QString(decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))));
  return !decoder.hasError();
}

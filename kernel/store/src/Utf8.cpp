// UTF-8 at the file boundary, through Qt's codec.
#include <store/NoteStore.h>

#include <QString>

std::string NoteStore::ToUtf8(const BvString& text) {
  return QString::fromStdWString(text).toStdString();
}

BvString NoteStore::FromUtf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdWString();
}

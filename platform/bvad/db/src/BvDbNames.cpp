// How the database names its records and objects in look-ups and messages.
#include <db/BvDbNames.h>

#include <bvad/BvDbObject.h>
#include <bvad/BvUtf8.h>

#include <QString>

#include <algorithm>

bool bvdbNamesEqual(const BvString& first, const BvString& second) {
  if (first == second)
    return true;
  // Letter case folds one character to one, so names of different lengths differ; names of
  // plain ASCII compare without the conversion the general case needs.
  if (first.size() != second.size())
    return false;
  const auto ascii = [](const BvString& text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
  };
  if (ascii(first) && ascii(second))
    return std::equal(first.begin(), first.end(), second.begin(), [](wchar_t a, wchar_t b) {
      const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
      return lower(a) == lower(b);
    });
  return QString::fromStdWString(first).compare(QString::fromStdWString(second),
                                                Qt::CaseInsensitive) == 0;
}

std::string bvdbDescribe(const BvDbObject& object) {
  std::string text = bvToUtf8(object.isA()->name());
  if (object.isDatabaseResident())
    text += " with handle " + bvToUtf8(object.handle().toString());
  else
    text += " (not in a database)";
  return text;
}

// Converting between PDF dates and UTC ISO 8601 times.
#include "PdfDates.h"

#include <QDateTime>
#include <QTimeZone>

#include <cctype>

namespace {

// Reads count digits at position; none when they are not all there.
std::optional<int> digits(std::string_view text, std::size_t position, std::size_t count) {
  if (position + count > text.size())
    return std::nullopt;
  int value = 0;
  for (std::size_t i = position; i < position + count; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0)
      return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The offset from UTC that ends a PDF date, in seconds: nothing or Z (UTC, "Z00'00'" too),
// or + or - with the hours and, after an optional apostrophe, the minutes ("+09'00'", "-05'30",
// "+09"). None for any other ending or an hour or minute out of range.
std::optional<int> offsetOfEnding(std::string_view ending) {
  if (ending.empty())
    return 0;
  const char sign = ending.front();
  if (sign != 'Z' && sign != '+' && sign != '-')
    return std::nullopt;
  ending.remove_prefix(1);
  if (sign != 'Z' && ending.empty())
    return std::nullopt;
  int parts[2] = {0, 0};
  for (int& part : parts) {
    if (ending.empty())
      break;
    const std::optional<int> value = digits(ending, 0, 2);
    if (!value)
      return std::nullopt;
    part = *value;
    ending.remove_prefix(2);
    if (ending.starts_with('\''))
      ending.remove_prefix(1);
  }
  const auto [hours, minutes] = parts;
  if (!ending.empty() || hours > 23 || minutes > 59)
    return std::nullopt;
  if (sign == 'Z')
    return hours == 0 && minutes == 0 ? std::optional<int>(0) : std::nullopt;
  return (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
}

std::string isoText(const QDateTime& time) {
  return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
}

}  // namespace

std::optional<std::string> pdfDateOfReviewTime(std::string_view isoTime) {
  const QDateTime time = QDateTime::fromString(
      QString::fromUtf8(isoTime.data(), static_cast<qsizetype>(isoTime.size())), Qt::ISODate);
  if (!time.isValid())
    return std::nullopt;
  return time.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toStdString();
}

std::optional<std::string> reviewTimeOfPdfDate(std::string_view pdfDate) {
  if (pdfDate.starts_with("D:"))
    pdfDate.remove_prefix(2);
  const std::optional<int> year = digits(pdfDate, 0, 4);
  if (!year)
    return std::nullopt;
  // Month and day default to 1, the time to midnight, as PDF says.
  int parts[5] = {1, 1, 0, 0, 0};
  std::size_t position = 4;
  for (int& part : parts) {
    const std::optional<int> value = digits(pdfDate, position, 2);
    if (!value)
      break;
    part = *value;
    position += 2;
  }
  const QDate date(*year, parts[0], parts[1]);
  const QTime clock(parts[2], parts[3], parts[4]);
  if (!date.isValid() || !clock.isValid())
    return std::nullopt;
  const std::optional<int> offsetSeconds = offsetOfEnding(pdfDate.substr(position));
  if (!offsetSeconds)
    return std::nullopt;
  return isoText(QDateTime(date, clock, QTimeZone(*offsetSeconds)));
}

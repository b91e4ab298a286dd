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
  int offsetSeconds = 0;
  if (position < pdfDate.size() && (pdfDate[position] == '+' || pdfDate[position] == '-')) {
    const int sign = pdfDate[position] == '-' ? -1 : 1;
    const std::optional<int> hours = digits(pdfDate, position + 1, 2);
    const std::size_t minutesAt = position + 3 < pdfDate.size() && pdfDate[position + 3] == '\''
                                      ? position + 4
                                      : position + 3;
    const std::optional<int> minutes = digits(pdfDate, minutesAt, 2);
    if (hours)
      offsetSeconds = sign * (*hours * 3600 + minutes.value_or(0) * 60);
  }
  return isoText(QDateTime(date, clock, QTimeZone(offsetSeconds)));
}

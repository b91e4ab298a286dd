// Conversions at the Qt boundary of the user interface.
#include "BvUiQt.h"

#include <bvad/BvTranscript.h>

namespace bvui {

// Carries Qt text to the transcript as UTF-8 and converts line breaks. Escaping goes through
// fromCrLf first, so each kind of break gives one mark.
void traceLine(const QString& line) {
  const QByteArray utf8 = line.toUtf8();
  bvTranscriptTraceLine(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString fromCrLf(QString text) {
  // Pairs go first; otherwise "\r\n" would turn into two breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QString escapeLineBreaks(QString text) {
  return fromCrLf(std::move(text)).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString toCrLf(const QString& text) {
  QString result = text;
  result.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return result;
}

}  // namespace bvui

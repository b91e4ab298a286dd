// Conversions at the Qt boundary of the user interface.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiTypes.h>

#include <QString>

class QWidget;

namespace bvui {

inline QString toQString(const BvString& text) { return QString::fromStdWString(text); }
inline BvString toBvString(const QString& text) { return text.toStdWString(); }

inline QWidget* widgetOf(HWND handle) { return reinterpret_cast<QWidget*>(handle); }
inline HWND handleOf(QWidget* widget) { return reinterpret_cast<HWND>(widget); }

// Writes one trace line given as a QString (see bvTranscriptTraceLine).
void traceLine(const QString& line);

// Text for a transcript line: every line break becomes the two characters "\n".
QString escapeLineBreaks(QString text);

// Line breaks as a multi-line edit hands them over ("\r\n") and as Qt keeps them ("\n").
QString toCrLf(const QString& text);
QString fromCrLf(QString text);

}  // namespace bvui

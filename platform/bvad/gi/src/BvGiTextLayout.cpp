// Text layout with Qt's font metrics.
#include "BvGiTextLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Lines of a text follow each other at this many text heights.
constexpr double kLineSpacingFactor = 5.0 / 3.0;
// Proportions of a typical face, for estimates without font metrics.
constexpr double kEstimatedAdvance = 0.9;
constexpr double kEstimatedAscent = 1.05;
constexpr double kEstimatedDescent = 0.3;
// The face of a style without one (a style of shape fonts, which the renderer does not draw),
// and of characters the style's face has no glyph for.
const QString kFallbackFace = QStringLiteral("Sans Serif");

// The font has the same pixel size for every text. A text's own height enters later as a scale, in
// bvgiLayOutText.
QFont referenceFont(const BvGiTextStyle& style) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamilies(
      {style.typeface.empty() ? kFallbackFace : QString::fromStdWString(style.typeface),
       kFallbackFace});
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setPixelSize(static_cast<int>(kBvGiReferencePixelSize));
  // Hinting fits glyphs to the pixel grid of the reference size; scaled to another size, those
  // adjustments would be errors in the advances.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Dropping carriage returns makes "A\r\nB" two lines. Empty parts are kept, so blank lines survive
// and an empty text still gives one line.
QStringList splitLines(const BvString& text) {
  QString all = QString::fromStdWString(text);
  all.remove(QLatin1Char('\r'));
  return all.split(QLatin1Char('\n'));
}

// The first baseline's height above the position for the text's vertical alignment.
double firstBaseline(const BvGiText& text, double ascent, double descent, int lineCount) {
  // The distance from the first baseline to the last: three lines of height 3 at line spacing 1
  // give 2 * 3 * 5/3 = 10.
  const double spread = (lineCount - 1) * text.height * kLineSpacingFactor * text.lineSpacing;
  // With that spread of 10 and height 3, kMiddle puts the first baseline at 3.5 and the last at
  // -6.5. The capitals then reach from 6.5 down to -6.5, centred on the position. kBottom lifts
  // the last baseline by the descent, and kTop lowers the first by the ascent.
  switch (text.vertical) {
    case BvGiTextVertical::kBaseline: return 0.0;
    case BvGiTextVertical::kBottom: return spread + descent;
    case BvGiTextVertical::kMiddle: return (spread - text.height) / 2.0;
    case BvGiTextVertical::kTop: return -ascent;
  }
  return 0.0;
}

// Each line is aligned by its own width: one 8 wide starts at 0, -4 or -8.
double lineStart(BvGiTextHorizontal horizontal, double width) {
  switch (horizontal) {
    case BvGiTextHorizontal::kLeft: return 0.0;
    case BvGiTextHorizontal::kCenter: return -width / 2.0;
    case BvGiTextHorizontal::kRight: return -width;
  }
  return 0.0;
}

// Lays out lines of the given widths with the given ascent and descent (drawing units).
template <typename WidthOf>
BvGiTextBox layOutLines(const BvGiText& text, const QStringList& lines, double ascent,
                        double descent, WidthOf widthOf, std::vector<BvGiTextLine>* placed) {
  const int count = static_cast<int>(lines.size());
  const double baseline = firstBaseline(text, ascent, descent, count);
  // The first line fixes the top for good; the loop widens the sides and moves the bottom down to
  // the latest line.
  BvGiTextBox box{0.0, baseline - descent, 0.0, baseline + ascent};
  bool first = true;
  for (int i = 0; i < count; ++i) {
    const double width = widthOf(lines[i]);
    const double x = lineStart(text.horizontal, width);
    const double y = baseline - i * text.height * kLineSpacingFactor * text.lineSpacing;
    box.left = first ? x : std::min(box.left, x);
    box.right = first ? x + width : std::max(box.right, x + width);
    box.bottom = y - descent;
    first = false;
    // The estimate passes null, as it needs the box alone.
    if (placed != nullptr)
      placed->push_back({lines[i], x, y});
  }
  return box;
}

}  // namespace

bool bvgiCanMeasureFonts() {
  // The cast also fails for a plain QCoreApplication, so a console host without the GUI part falls
  // back to estimates.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Call only when bvgiCanMeasureFonts() is true, since it builds Qt fonts and metrics. The height
// must be above 0, or the scales are of no use.
BvGiTextLayout bvgiLayOutText(const BvGiText& text) {
  BvGiTextLayout layout;
  layout.font = referenceFont(text.style);
  const QFontMetricsF metrics(layout.font);
  // The text height is the height of its capitals. If those are 70 pixels high in the reference
  // font, a height of 3.5 gives 0.05 units a pixel across, and a width factor of 0.8 gives 0.04
  // along. A face that reports no cap height is taken to have capitals of 70% of its ascent.
  const double capHeight = metrics.capHeight() > 0.0 ? metrics.capHeight() : metrics.ascent() * 0.7;
  layout.unitsPerPixelAcross = text.height / capHeight;
  layout.unitsPerPixelAlong = layout.unitsPerPixelAcross * text.style.widthFactor;
  layout.box = layOutLines(
      text, splitLines(text.text), metrics.ascent() * layout.unitsPerPixelAcross,
      metrics.descent() * layout.unitsPerPixelAcross,
      [&](const QString& line) {
        return metrics.horizontalAdvance(line) * layout.unitsPerPixelAlong;
      },
      &layout.lines);
  return layout;
}

// Needs no Qt application. One line of 4 characters at height 10 and width factor 1 is 10 * 0.9 *
// 4 = 36 wide; on its baseline it reaches from -3 to 10.5.
BvGiTextBox bvgiEstimatedTextBox(const BvGiText& text) {
  const double advance = text.height * kEstimatedAdvance * text.style.widthFactor;
  return layOutLines(
      text, splitLines(text.text), text.height * kEstimatedAscent, text.height * kEstimatedDescent,
      [&](const QString& line) { return advance * line.size(); }, nullptr);
}

BvGiTextBox bvgiTextBox(const BvGiText& text) {
  // Written as a negation so that a height that is not a number gives the empty box too.
  if (text.text.empty() || !(text.height > 0.0))
    return {};
  return bvgiCanMeasureFonts() ? bvgiLayOutText(text).box : bvgiEstimatedTextBox(text);
}

// Breaks lines at blanks so that they fit width, in drawing units, and keeps the text's own
// breaks. A single word wider than width stands unbroken on its own line.
BvString bvgiWrappedText(const BvGiText& text, double width) {
  // Decided once, so that all widths compared below come from the same way of measuring.
  const bool measured = bvgiCanMeasureFonts();
  BvGiText piece = text;
  piece.horizontal = BvGiTextHorizontal::kLeft;
  // Each word is measured once, so a long paragraph wraps in time proportional to its length.
  const auto widthOf = [&](const QString& candidate) {
    piece.text = candidate.toStdWString();
    const BvGiTextBox box = measured ? bvgiLayOutText(piece).box : bvgiEstimatedTextBox(piece);
    return box.right - box.left;
  };
  // The width a blank adds between two letters, found as a difference. Estimated at height 10 and
  // width factor 1, it is 27 - 18 = 9.
  const double blank = widthOf(QStringLiteral("x x")) - widthOf(QStringLiteral("xx"));
  QStringList wrapped;
  for (const QString& paragraph : splitLines(text.text)) {
    QString current;
    double currentWidth = 0.0;
    // Blanks in a row give empty words of no width. Within a line they keep their blanks; at the
    // start of a line they vanish, as current stays empty.
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      const double wordWidth = widthOf(word);
      // With a blank of 9, words of 27 and 18 need 54: a width of 50 breaks between them, 60 does
      // not. The test for an empty line keeps a too-wide first word from leaving a blank line
      // before it.
      if (!current.isEmpty() && currentWidth + blank + wordWidth > width) {
        wrapped.append(current);
        current.clear();
      }
      currentWidth = current.isEmpty() ? wordWidth : currentWidth + blank + wordWidth;
      if (!current.isEmpty())
        current += QLatin1Char(' ');
      current += word;
    }
    // Adds the paragraph's last line, and for an empty paragraph an empty one, so blank lines
    // stay.
    wrapped.append(current);
  }
  return wrapped.join(QLatin1Char('\n')).toStdWString();
}

// The multi-line edit box: wrapping that stays linear in the text's length, and the limit.
#include "BvUiTextEdit.h"

#include <bvad/BvEdPrintf.h>

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace {

// Longer than any line of a dialog's box, short enough that rescanning it stays cheap.
constexpr int kLongestWrappedRun = 1024;

// The length of text as the box hands it over: each line break ("\n", or the separators of a
// selection's lines and paragraphs) as two characters.
qsizetype handedOverLength(const QString& text) {
  return text.size() + text.count(QLatin1Char('\n')) + text.count(QChar::LineSeparator) +
         text.count(QChar::ParagraphSeparator);
}

bool holdsLongRun(const QString& text) {
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestWrappedRun)
      return true;
  }
  return false;
}

// The text a key press inserts: its characters, or a line break for Return (with any modifier).
QString insertedByKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
    return QStringLiteral("\n");
  const QString text = event.text();
  if (text.isEmpty() || !text.front().isPrint())
    return {};
  return text;
}

}  // namespace

BvUiTextEdit::BvUiTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  connect(document(), &QTextDocument::contentsChanged, this, [this] { chooseWrapMode(); });
}

void BvUiTextEdit::setLimit(int limit) { limit_ = limit > 0 ? limit : 0; }

void BvUiTextEdit::setText(const QString& text) {
  // The wrap mode first, so that the new text is laid out once, in the mode it needs.
  setWordWrapMode(holdsLongRun(text) ? QTextOption::WrapAnywhere
                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(text);
}

bool BvUiTextEdit::replaceText(const QString& text) {
  if (limit_ > 0 && handedOverLength(text) > limit_) {
    refuse();
    return false;
  }
  setText(text);
  return true;
}

void BvUiTextEdit::keyPressEvent(QKeyEvent* event) {
  const QString inserted = insertedByKey(*event);
  if (!inserted.isEmpty() && !admits(inserted))
    return event->accept();
  QPlainTextEdit::keyPressEvent(event);
}

void BvUiTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() && !admits(event->commitString()))
    return event->accept();
  QPlainTextEdit::inputMethodEvent(event);
}

void BvUiTextEdit::insertFromMimeData(const QMimeData* source) {
  if (source != nullptr && source->hasText() && !admits(source->text()))
    return;
  QPlainTextEdit::insertFromMimeData(source);
}

bool BvUiTextEdit::fits(const QString& inserted) const {
  if (limit_ == 0)
    return true;
  const qsizetype current = handedOverLength(toPlainText());
  const qsizetype replaced = handedOverLength(textCursor().selectedText());
  return current - replaced + handedOverLength(inserted) <= limit_;
}

bool BvUiTextEdit::admits(const QString& inserted) const {
  if (fits(inserted))
    return true;
  refuse();
  return false;
}

void BvUiTextEdit::refuse() const {
  bvutPrintf(L"\nThe text is too long: this box takes at most %d characters.", limit_);
}

void BvUiTextEdit::chooseWrapMode() {
  const QTextOption::WrapMode mode = holdsLongRun(toPlainText())
                                         ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != mode)
    setWordWrapMode(mode);
}

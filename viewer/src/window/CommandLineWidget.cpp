// The window's command line: typed lines go into the editor's input queue as a terminal's do.
#include "CommandLineWidget.h"

#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The transcript keeps this many lines.
constexpr int kTranscriptLines = 5000;
constexpr int kTranscriptRows = 6;

// Matching ignores case, and names are upper-cased before duplicates go, so two that differ only
// in case become one. Sorting gives Tab a steady order.
QStringList commandNamesStartingWith(const QString& prefix) {
  QStringList names;
  for (const BvEdCommand* command : bvedCommandStack()->commands()) {
    const QString name = QString::fromStdWString(command->globalName());
    if (name.startsWith(prefix, Qt::CaseInsensitive))
      names.append(name.toUpper());
  }
  names.sort();
  names.removeDuplicates();
  return names;
}

}  // namespace

CommandLineWidget::CommandLineWidget(QWidget* parent)
    : QWidget(parent), transcript_(new QPlainTextEdit(this)), promptLabel_(new QLabel(this)),
      input_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("commandLine"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  transcript_->setObjectName(QStringLiteral("transcript"));
  transcript_->setReadOnly(true);
  // A click in the transcript leaves the keyboard with the input line.
  transcript_->setFocusPolicy(Qt::NoFocus);
  transcript_->setMaximumBlockCount(kTranscriptLines);
  transcript_->setFont(fixed);
  // With a line spacing of 15 pixels this is 15 * 6 + 8 = 98 pixels; older lines are reached by
  // scrolling.
  transcript_->setFixedHeight(QFontMetrics(fixed).lineSpacing() * kTranscriptRows + 8);
  promptLabel_->setObjectName(QStringLiteral("prompt"));
  promptLabel_->setFont(fixed);
  input_->setObjectName(QStringLiteral("commandInput"));
  input_->setFont(fixed);
  input_->installEventFilter(this);
  connect(input_, &QLineEdit::returnPressed, this, &CommandLineWidget::submit);
  // textEdited reports only the user's edits, not setText, so the names complete() puts in do not
  // restart its own cycle.
  connect(input_, &QLineEdit::textEdited, this, [this] { completionIndex_ = -1; });

  auto* inputRow = new QHBoxLayout;
  inputRow->setContentsMargins(0, 0, 0, 0);
  inputRow->addWidget(promptLabel_);
  inputRow->addWidget(input_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(transcript_);
  layout->addLayout(inputRow);
}

// Inserts through a cursor of its own, which leaves the user's selection alone. Text may arrive in
// pieces: "Done\nCom" leaves "Com" open, and a following "mand: " without a line break extends it
// to "Command: ".
void CommandLineWidget::appendTranscript(const QString& text) {
  QTextCursor end(transcript_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(text);
  transcript_->verticalScrollBar()->setValue(transcript_->verticalScrollBar()->maximum());
  const qsizetype lineBreak = text.lastIndexOf(QLatin1Char('\n'));
  openLine_ = lineBreak < 0 ? openLine_ + text : text.mid(lineBreak + 1);
  promptLabel_->setText(openLine_.trimmed());
}

// The line goes to the editor as a terminal's line does; the echo ends the prompt's line.
void CommandLineWidget::submit() {
  const QString line = input_->text();
  input_->clear();
  completionIndex_ = -1;
  // Blank lines and immediate repeats stay out of the history but are still sent below.
  if (!line.trimmed().isEmpty() && (history_.isEmpty() || history_.back() != line))
    history_.append(line);
  // One past the newest entry, so the next Up shows the line just stored.
  historyIndex_ = static_cast<int>(history_.size());
  bvTranscriptWrite(line.toStdString());
  bvedQueueInput(BvEdInputEvent::makeCommandLine(bvFromUtf8(line.toStdString())));
}

void CommandLineWidget::cancel() {
  input_->clear();
  completionIndex_ = -1;
  bvedQueueInput(BvEdInputEvent::makeEscape());
}

// Positions run from 0, the oldest entry, to size(), which stands for an empty line. With three
// entries, Up from 3 shows entry 2 and stops at 0; Down from 2 returns to 3 and blanks the input.
void CommandLineWidget::walkHistory(int step) {
  if (history_.isEmpty())
    return;
  historyIndex_ = std::clamp(historyIndex_ + step, 0, static_cast<int>(history_.size()));
  input_->setText(historyIndex_ < history_.size() ? history_[historyIndex_] : QString());
}

void CommandLineWidget::complete() {
  // A negative index means no cycle is running. Both early returns leave it negative, so the next
  // Tab looks at the text afresh.
  if (completionIndex_ < 0) {
    completionPrefix_ = input_->text().trimmed();
    if (completionPrefix_.isEmpty() || completionPrefix_.contains(QLatin1Char(' ')))
      return;
    completions_ = commandNamesStartingWith(completionPrefix_);
    if (completions_.isEmpty())
      return;
  }
  // Starts at -1 + 1 = 0 and wraps: three names give 0, 1, 2, 0. The list cannot be empty here,
  // which the modulo relies on.
  completionIndex_ = (completionIndex_ + 1) % static_cast<int>(completions_.size());
  input_->setText(completions_[completionIndex_]);
}

// Sees the input line's events before the line does: true withholds an event from it, false lets
// it through.
bool CommandLineWidget::eventFilter(QObject* watched, QEvent* event) {
  // An empty line has no text to undo, select or delete: its editing keys (Ctrl+Z, Ctrl+A,
  // Delete, ...) are left to the window's shortcuts, the Edit menu's.
  if (watched == input_ && event->type() == QEvent::ShortcutOverride && input_->text().isEmpty())
    return true;
  if (watched != input_ ||
      (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Repeats of a held key are swallowed without a signal, so holding Space reports one press and
  // one release.
  if (key->key() == Qt::Key_Space && input_->text().isEmpty()) {
    if (!key->isAutoRepeat())
      emit panKeyChanged(event->type() == QEvent::KeyPress);
    return true;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  switch (key->key()) {
    case Qt::Key_Escape: cancel(); return true;
    case Qt::Key_Up: walkHistory(-1); return true;
    case Qt::Key_Down: walkHistory(1); return true;
    // Consumed even when nothing matches, so Tab does not move the focus away.
    case Qt::Key_Tab: complete(); return true;
    default: return false;
  }
}

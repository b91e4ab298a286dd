// The command line at the bottom of the window: the transcript above an input line that shows
// the current prompt. Enter sends the line, Escape cancels, Up and Down walk the history, Tab
// completes command names; while the line is empty its editing keys go to the window.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class CommandLineWidget : public QWidget {
  Q_OBJECT

public:
  explicit CommandLineWidget(QWidget* parent = nullptr);

  // Text the host printed, as it came (a prompt leaves its line open).
  void appendTranscript(const QString& text);
  // The line the transcript left open: the current prompt.
  [[nodiscard]] QString prompt() const { return openLine_; }
  [[nodiscard]] QLineEdit* input() const { return input_; }
  [[nodiscard]] QPlainTextEdit* transcript() const { return transcript_; }

signals:
  // Space held in an empty input line: the left button pans while it is held.
  void panKeyChanged(bool held);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void submit();
  void cancel();
  void walkHistory(int step);
  void complete();

  QPlainTextEdit* transcript_;
  QLabel* promptLabel_;
  QLineEdit* input_;
  QString openLine_;
  QStringList history_;
  int historyIndex_ = 0;
  // Tab cycles through the command names that begin with what was typed before the first Tab.
  QString completionPrefix_;
  QStringList completions_;
  int completionIndex_ = -1;
};

// BvUiTextEdit: the multi-line edit box of dialogs. It wraps lines at word boundaries, or
// anywhere while its text holds a very long run without a blank, and it may refuse text that
// would make it longer than a limit.
#pragma once

#include <QPlainTextEdit>

class BvUiTextEdit : public QPlainTextEdit {
  Q_OBJECT

public:
  explicit BvUiTextEdit(QWidget* parent);

  // At most limit characters, counted as the text is handed over (a line break counts two, as
  // "\r\n"); 0 means no limit. Typed, pasted and dropped text that would go past it is refused.
  void setLimit(int limit);

  // Replaces the whole text, whatever its length, as a dialog's code sets it. Line breaks as
  // "\n".
  void setText(const QString& text);
  // Replaces the whole text as a user's paste over all of it would: false, with the refusal
  // line, when it is longer than the limit.
  bool replaceText(const QString& text);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

private:
  // Whether the text stays within the limit with inserted put in place of the selection.
  [[nodiscard]] bool fits(const QString& inserted) const;
  // fits, and the refusal line when it does not.
  bool admits(const QString& inserted) const;
  // The one line that says the text was refused.
  void refuse() const;
  // Word wrapping rescans a run without a break for every line it lays out: a run longer than
  // a few lines makes that quadratic, so such a text wraps anywhere.
  void chooseWrapMode();

  int limit_ = 0;
};

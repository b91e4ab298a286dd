// Message boxes answered from a queue in tests, and the boxes as the user saw them.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiMessageBox.h>

#include <deque>
#include <ostream>
#include <vector>

// A message box as the user sees it.
struct ShownMessageBox {
  BvString text;
  BvString title;
  BvUiMessageButtons buttons = BvUiMessageButtons::Ok;
  bool operator==(const ShownMessageBox&) const = default;
};
void PrintTo(const ShownMessageBox& box, std::ostream* out);

// Answers message boxes from a queue while it lives; counts and keeps the boxes shown.
class MessageAnswers : public BvUiAutomation {
public:
  MessageAnswers() { bvuiSetAutomation(this); }
  ~MessageAnswers() override { bvuiSetAutomation(nullptr); }

  std::deque<BvUiMessageAnswer> answers;
  int asked = 0;
  std::vector<ShownMessageBox> shown;

  void messageBoxShown(const std::wstring& text, const std::wstring& title,
                       BvUiMessageButtons buttons) override {
    shown.push_back({text, title, buttons});
  }
  BvUiMessageAnswer nextMessageAnswer() override;
  std::optional<BvUiDialogAction> nextDialogAction() override { return std::nullopt; }
};

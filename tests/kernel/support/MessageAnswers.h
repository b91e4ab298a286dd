// Message boxes answered from a queue in tests, and the boxes as the user saw them.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiMessageBox.h>

#include <gtest/gtest.h>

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

// Answers message boxes from a queue while it lives, in place of the automation before it;
// counts and keeps the boxes shown.
class MessageAnswers : public BvUiAutomation {
public:
  MessageAnswers() : previous_(bvuiAutomation()) { bvuiSetAutomation(this); }
  ~MessageAnswers() override { bvuiSetAutomation(previous_); }
  MessageAnswers(const MessageAnswers&) = delete;
  MessageAnswers& operator=(const MessageAnswers&) = delete;

  std::deque<BvUiMessageAnswer> answers;
  int asked = 0;
  std::vector<ShownMessageBox> shown;

  void messageBoxShown(const std::wstring& text, const std::wstring& title,
                       BvUiMessageButtons buttons) override {
    shown.push_back({text, title, buttons});
  }
  BvUiMessageAnswer nextMessageAnswer() override;
  std::optional<BvUiDialogAction> nextDialogAction() override { return std::nullopt; }

private:
  BvUiAutomation* previous_;
};

// While it lives, a message box that no test asked for fails the test instead of waiting for a
// user that is not there.
class UnexpectedMessageBoxes : public MessageAnswers {
public:
  UnexpectedMessageBoxes() = default;
  ~UnexpectedMessageBoxes() override {
    for (const ShownMessageBox& box : shown)
      ADD_FAILURE() << "unexpected message box: " << ::testing::PrintToString(box);
  }
};

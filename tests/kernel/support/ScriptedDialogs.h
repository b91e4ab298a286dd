// Answers the host's dialogs and message boxes from a list, as a script would; a probe in the
// list runs when the dialog asks for its next action, so a test can look between two actions.
#pragma once

#include <bvad/BvUiAutomation.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class ScriptedDialogs : public BvUiAutomation {
public:
  using Probe = std::function<void()>;
  using Step = std::variant<std::string, Probe>;

  explicit ScriptedDialogs(std::vector<Step> steps = {})
      : steps_(steps.begin(), steps.end()), previous_(bvuiAutomation()) {
    bvuiSetAutomation(this);
  }
  ~ScriptedDialogs() override { bvuiSetAutomation(previous_); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  BvUiMessageAnswer nextMessageAnswer() override { return BvUiMessageAnswer::Ok; }

  std::optional<BvUiDialogAction> nextDialogAction() override {
    while (!steps_.empty() && std::holds_alternative<Probe>(steps_.front())) {
      const Probe probe = std::get<Probe>(steps_.front());
      steps_.pop_front();
      probe();
    }
    if (steps_.empty())
      return std::nullopt;
    const std::string line = std::get<std::string>(steps_.front());
    steps_.pop_front();
    BvUiDialogActionParse parsed = bvuiParseDialogAction(line);
    EXPECT_TRUE(parsed.action) << line << ": " << parsed.error;
    return parsed.action;
  }

  [[nodiscard]] bool finished() const { return steps_.empty(); }

private:
  std::deque<Step> steps_;
  BvUiAutomation* previous_;
};

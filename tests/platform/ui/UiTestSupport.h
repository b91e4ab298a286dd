// Test helpers: a scripted automation source and a text edit test dialog with its templates.
#pragma once

#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiDialog.h>
#include <bvad/BvUiResource.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

// Answers from queues; a probe in the action queue runs when the dialog asks for its next
// action, so a test can look at the dialog between two actions.
class ScriptedAutomation : public BvUiAutomation {
public:
  using Probe = std::function<void()>;
  using Step = std::variant<std::string, Probe>;

  ScriptedAutomation() { bvuiSetAutomation(this); }
  ~ScriptedAutomation() override { bvuiSetAutomation(nullptr); }

  std::deque<BvUiMessageAnswer> answers;
  std::deque<Step> steps;
  std::thread::id lastAnswerThread;

  void add(std::vector<std::string> lines) {
    for (std::string& line : lines)
      steps.emplace_back(std::move(line));
  }

  BvUiMessageAnswer nextMessageAnswer() override {
    lastAnswerThread = std::this_thread::get_id();
    if (answers.empty())
      return BvUiMessageAnswer::None;
    const BvUiMessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::optional<BvUiDialogAction> nextDialogAction() override {
    while (!steps.empty() && std::holds_alternative<Probe>(steps.front())) {
      const Probe probe = std::get<Probe>(steps.front());
      steps.pop_front();
      probe();
    }
    if (steps.empty())
      return std::nullopt;
    const std::string line = std::get<std::string>(steps.front());
    steps.pop_front();
    BvUiDialogActionParse parsed = bvuiParseDialogAction(line);
    EXPECT_TRUE(parsed.action) << line << ": " << parsed.error;
    return parsed.action;
  }
};

// The resource handle the tests register their templates under.
inline HINSTANCE testResources() {
  static int anchor = 0;
  return reinterpret_cast<HINSTANCE>(&anchor);
}

inline constexpr UINT kTextDialogId = 113;

// A text edit dialog template: edit 1005, OK 1, Cancel 2.
inline BvUiDialogTemplate textDialogTemplate(UINT id, std::uint32_t editStyle,
                                             std::uint32_t okStyle) {
  using namespace BvUiItemStyle;
  BvUiDialogTemplate t;
  t.id = id;
  t.language = BvUiLanguage::Korean;
  t.caption = L"내용 편집";
  t.rect = {0, 0, 311, 173};
  t.fontFace = L"MS Shell Dlg";
  t.fontPoints = 8;
  t.style = BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu | BvUiDialogStyle::ModalFrame;
  t.items = {
      {1005, BvUiControlClass::Edit, {7, 7, 297, 139}, L"", editStyle},
      {IDOK, BvUiControlClass::Button, {193, 152, 50, 14}, L"확인", TabStop | okStyle},
      {IDCANCEL, BvUiControlClass::Button, {254, 152, 50, 14}, L"취소", TabStop},
  };
  return t;
}

inline constexpr std::uint32_t kWantReturnEdit =
    BvUiItemStyle::MultiLine | BvUiItemStyle::WantReturn | BvUiItemStyle::AutoVScroll |
    BvUiItemStyle::VScroll | BvUiItemStyle::Border | BvUiItemStyle::TabStop;

// Holds the edited text: the edit box's contents while the window exists, the stored text after.
class TextEditTestDialog : public CBvUiDialog {
public:
  explicit TextEditTestDialog(BvString text, UINT id = kTextDialogId, HINSTANCE resources = nullptr,
                              CBvUiWnd* parent = nullptr)
      : CBvUiDialog(id, parent, resources), text_(std::move(text)) {}

  [[nodiscard]] BvString text() const {
    return GetSafeHwnd() != nullptr ? edit_.GetWindowText() : text_;
  }
  // The edit box's limit (CBvUiEdit::SetLimitText), set as the dialog opens.
  void limitTo(int limit) { limit_ = limit; }

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override {
    CBvUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1005, edit_);
  }
  bool OnInitDialog() override {
    CBvUiDialog::OnInitDialog();
    edit_.SetLimitText(limit_);
    edit_.SetWindowText(text_);
    edit_.SetFocus();
    return true;
  }
  void OnOK() override {
    text_ = edit_.GetWindowText();
    CBvUiDialog::OnOK();
  }

private:
  CBvUiEdit edit_;
  BvString text_;
  int limit_ = 0;
};

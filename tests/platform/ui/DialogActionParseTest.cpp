// The text form of dialog actions.
#include <bvad/BvUiAutomation.h>

#include <gtest/gtest.h>

namespace {

// Parses single action lines and compares the whole result: a good line must give an action with
// each field as listed, a bad one no action and a reason. Both tests walk a table and put the line
// into the failure message. Fields an action does not use are still compared, against 0, no text,
// Escape and an empty file name.
TEST(DialogActionParse, AcceptsEveryAction) {
  using K = BvUiDialogActionKind;
  struct Case {
    const char* line;
    K kind;
    int controlId;
    // No text and empty text differ: "ok" carries none, while "ok " carries an empty one.
    std::optional<std::string> text;
    BvUiKey key;
    std::string file;
  };
  // One blank ends the action word and further blanks belong to the text. A backslash with n
  // becomes a line break, a doubled backslash a single one, and a trailing carriage return is
  // dropped.
  const Case cases[] = {
      {"ok", K::Ok, 0, std::nullopt, BvUiKey::Escape, ""},
      {"ok 첫 줄\\n둘째 줄", K::Ok, 0, "첫 줄\n둘째 줄", BvUiKey::Escape, ""},
      {"ok ", K::Ok, 0, "", BvUiKey::Escape, ""},
      {"ok  two blanks kept \\\\n", K::Ok, 0, " two blanks kept \\n", BvUiKey::Escape, ""},
      {"cancel\r", K::Cancel, 0, std::nullopt, BvUiKey::Escape, ""},
      {"close", K::Close, 0, std::nullopt, BvUiKey::Escape, ""},
      {"button 1010", K::Button, 1010, std::nullopt, BvUiKey::Escape, ""},
      {"type 1005 a b", K::Type, 1005, "a b", BvUiKey::Escape, ""},
      {"type 1005", K::Type, 1005, "", BvUiKey::Escape, ""},
      {"key esc", K::Key, 0, std::nullopt, BvUiKey::Escape, ""},
      {"key return", K::Key, 0, std::nullopt, BvUiKey::Return, ""},
      {"key ctrl+return", K::Key, 0, std::nullopt, BvUiKey::CtrlReturn, ""},
      {"key altf4", K::Key, 0, std::nullopt, BvUiKey::AltF4, ""},
      {"shot out/dialog one.png", K::Shot, 0, std::nullopt, BvUiKey::Escape, "out/dialog one.png"},
  };
  for (const Case& c : cases) {
    const BvUiDialogActionParse parsed = bvuiParseDialogAction(c.line);
    // Asserted, because the lines below dereference the action.
    ASSERT_TRUE(parsed.action) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.action->kind, c.kind) << c.line;
    EXPECT_EQ(parsed.action->controlId, c.controlId) << c.line;
    EXPECT_EQ(parsed.action->text, c.text) << c.line;
    EXPECT_EQ(parsed.action->key, c.key) << c.line;
    EXPECT_EQ(parsed.action->file, c.file) << c.line;
  }
}

TEST(DialogActionParse, RejectsMalformedLinesWithAReason) {
  // Words are case-sensitive, numbers must be whole ("12x" fails), and actions without arguments
  // refuse extra text.
  const char* lines[] = {"",       "okay",      "cancel now", "close 1",
                         "button", "button x1", "button 12x", "type abc text",
                         "key",    "key enter", "shot",       "OK"};
  for (const char* line : lines) {
    const BvUiDialogActionParse parsed = bvuiParseDialogAction(line);
    EXPECT_FALSE(parsed.action) << line;
    EXPECT_FALSE(parsed.error.empty()) << line;
  }
}

}  // namespace

// Automation of message boxes and dialogs for scripts and tests (headless mode).
#pragma once

#include <bvad/BvUiMessageBox.h>

#include <optional>
#include <string>
#include <string_view>

// OkChecked: OK with the box's check box checked (plain boxes take it as Ok).
enum class BvUiMessageAnswer { None, Ok, Cancel, OkChecked };

enum class BvUiDialogActionKind {
  Ok,
  Cancel,
  Close,
  Button,
  Type,
  Key,
  Shot,
  Select,
  DoubleClick,
  Resize,
  State,
  Play,
  Stop,
  End
};

// CtrlReturn: Return with Ctrl held (either Enter key).
enum class BvUiKey { Escape, Return, CtrlReturn, AltF4 };

// One action on the running modal dialog. Texts are UTF-8.
struct BvUiDialogAction {
  BvUiDialogActionKind kind = BvUiDialogActionKind::Ok;
  int controlId = 0;  // Button, Type, Select, DoubleClick
  int index = 0;      // Select, DoubleClick: the list item
  int width = 0;      // Resize: the client size in pixels
  int height = 0;
  std::optional<std::string> text;  // Ok (replaces the first edit box first), Type
  BvUiKey key = BvUiKey::Escape;    // Key
  std::string file;                 // Shot
};

// Implemented by the script runner. Called on the user-interface thread.
class BvUiAutomation {
public:
  virtual ~BvUiAutomation() = default;
  // A message box is being shown (before its answer is asked for); does nothing by default.
  virtual void messageBoxShown(const std::wstring& /*text*/, const std::wstring& /*title*/,
                               BvUiMessageButtons /*buttons*/) {}
  // The answer for the message box being shown, or None when none is waiting.
  virtual BvUiMessageAnswer nextMessageAnswer() = 0;
  // The next action in the innermost running dialog, or none when the source has no further
  // action for it (the dialog is then closed with Escape).
  virtual std::optional<BvUiDialogAction> nextDialogAction() = 0;
  // The same for a dialog with one edit box to type into (a text dialog): a source with a
  // person behind it may ask for the text itself. By default nextDialogAction.
  virtual std::optional<BvUiDialogAction> nextTextDialogAction() { return nextDialogAction(); }

  // Long work on the user-interface thread has shown its busy line (a download, for one): until
  // escapeWatchEnded, escapePressed is asked now and then whether the user pressed Escape
  // meanwhile, and must not wait. By default nothing is pressed.
  virtual void escapeWatchStarted() {}
  [[nodiscard]] virtual bool escapePressed() { return false; }
  virtual void escapeWatchEnded() {}
};

// Installs the automation source (not owned); null returns to window mode.
void bvuiSetAutomation(BvUiAutomation* automation);
[[nodiscard]] BvUiAutomation* bvuiAutomation();

struct BvUiDialogActionParse {
  std::optional<BvUiDialogAction> action;
  std::string error;  // set when action is none
};

// Parses the text form of an action: "ok [TEXT]", "cancel", "close", "button ID",
// "type ID TEXT", "key esc|return|ctrl+return|altf4", "shot FILE", "select ID INDEX",
// "dblclick ID INDEX", "resize W H", "state", "play", "stop", "end". In TEXT "\n" is a line
// break and "\\" a backslash.
[[nodiscard]] BvUiDialogActionParse bvuiParseDialogAction(std::string_view line);

// The installed automation source and the text form of dialog actions.
#include <bvad/BvUiAutomation.h>

#include <atomic>
#include <charconv>

namespace {

// Holds the installed automation source and turns one line of text into a dialog action or an
// error message. bvuiParseDialogAction splits off the first word and picks the helper for the
// arguments that word takes; the helpers cut the rest with firstWord and read numbers with
// parseId. Malformed input comes back as an error text in the result, not as an exception. The
// source is kept as a plain pointer that is not owned here, so whoever installs it must keep it
// alive while it is installed.
std::atomic<BvUiAutomation*> installedAutomation{nullptr};

// A result carries either an action or an error text; success leaves the error empty.
BvUiDialogActionParse failure(std::string error) { return {std::nullopt, std::move(error)}; }
BvUiDialogActionParse success(BvUiDialogAction action) { return {std::move(action), {}}; }

BvUiDialogAction actionOf(BvUiDialogActionKind kind) {
  // Fields that the kind does not use keep the defaults of a fresh action.
  BvUiDialogAction action;
  action.kind = kind;
  return action;
}

BvUiDialogAction keyAction(BvUiKey key) {
  BvUiDialogAction action = actionOf(BvUiDialogActionKind::Key);
  action.key = key;
  return action;
}

// "\n" is a line break and "\\" a backslash; any other backslash stays as it is.
std::string unescapeText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The four characters a, \, n, b become three: a, a line break and b. In "\t" the backslash
    // stays, as does one at the very end, where no character follows to form a pair.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      result += text[i + 1] == 'n' ? '\n' : '\\';
      // Steps over the second character of the pair. Without this, the second backslash of "\\n"
      // would pair with the n and give a line break too.
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

// Splits off the first word; the rest keeps everything after the single blank that ends it.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
  const std::size_t blank = text.find(' ');
  // Without a blank the whole text is the word. "ok" and "ok " therefore both give an empty rest,
  // which is why bvuiParseDialogAction looks for the blank itself. Both views point into the
  // caller's text.
  if (blank == std::string_view::npos)
    return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::optional<int> parseId(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end is compared as well:
  // "12x" is refused instead of read as 12. A leading blank, a plus sign and a number too large
  // for int are refused too; a minus sign is accepted.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

BvUiDialogActionParse parseIdAction(BvUiDialogActionKind kind, std::string_view word,
                                    std::string_view rest, bool withText) {
  // For "type 12  hi" the rest is "12  hi": the id is 12 and the text is " hi", since only one
  // blank separates them.
  const auto [idText, text] = firstWord(rest);
  const std::optional<int> id = parseId(idText);
  if (!id)
    return failure(std::string(word) + ": expected a control id, got \"" + std::string(idText) +
                   "\"");
  // Refused so that a mistyped "button 5 x" is reported and not carried out as "button 5".
  if (!withText && !text.empty())
    return failure(std::string(word) + ": unexpected text after the control id");
  BvUiDialogAction action = actionOf(kind);
  action.controlId = *id;
  // The text may be empty: "type 12" gives an action with empty text.
  if (withText)
    action.text = unescapeText(text);
  return success(std::move(action));
}

// Two whole numbers after the word: a control id and an item index, or a width and a height.
std::optional<std::pair<int, int>> parseTwoNumbers(std::string_view rest) {
  const auto [first, second] = firstWord(rest);
  const std::optional<int> a = parseId(first);
  // The second part is everything after the first blank, so "3 4 5" fails on "4 5" and "3  4"
  // fails on " 4". With one number the second part is empty and fails as well.
  const std::optional<int> b = parseId(second);
  if (!a || !b)
    return std::nullopt;
  return std::make_pair(*a, *b);
}

BvUiDialogActionParse parseListAction(BvUiDialogActionKind kind, std::string_view word,
                                      std::string_view rest) {
  const std::optional<std::pair<int, int>> numbers = parseTwoNumbers(rest);
  if (!numbers)
    return failure(std::string(word) + ": expected a control id and an item index, got \"" +
                   std::string(rest) + "\"");
  // Only the form of the numbers is checked here, not whether the dialog has such a control or
  // item.
  BvUiDialogAction action = actionOf(kind);
  action.controlId = numbers->first;
  action.index = numbers->second;
  return success(std::move(action));
}

BvUiDialogActionParse parseResize(std::string_view rest) {
  const std::optional<std::pair<int, int>> size = parseTwoNumbers(rest);
  // "resize 640 480" passes; a zero or negative side is refused with the same message as a missing
  // number.
  if (!size || size->first <= 0 || size->second <= 0)
    return failure("resize: expected a width and a height in pixels, got \"" + std::string(rest) +
                   "\"");
  BvUiDialogAction action = actionOf(BvUiDialogActionKind::Resize);
  action.width = size->first;
  action.height = size->second;
  return success(std::move(action));
}

// The name must match exactly, in lower case and without a trailing blank.
BvUiDialogActionParse parseKey(std::string_view name) {
  if (name == "esc")
    return success(keyAction(BvUiKey::Escape));
  if (name == "return")
    return success(keyAction(BvUiKey::Return));
  if (name == "ctrl+return")
    return success(keyAction(BvUiKey::CtrlReturn));
  if (name == "altf4")
    return success(keyAction(BvUiKey::AltF4));
  return failure("key: expected esc, return, ctrl+return or altf4, got \"" + std::string(name) +
                 "\"");
}

BvUiDialogActionParse parseWithoutArgument(BvUiDialogActionKind kind, std::string_view word,
                                           std::string_view rest, bool hasArgument) {
  // hasArgument also catches "cancel " with nothing after the blank, where rest is empty.
  if (hasArgument || !rest.empty())
    return failure(std::string(word) + ": takes no argument");
  return success(actionOf(kind));
}

}  // namespace

// Null removes the source; callers of bvuiAutomation test for null before they use it.
void bvuiSetAutomation(BvUiAutomation* automation) { installedAutomation.store(automation); }

BvUiAutomation* bvuiAutomation() { return installedAutomation.load(); }

BvUiDialogActionParse bvuiParseDialogAction(std::string_view line) {
  // A line read from a file with "\r\n" endings may still carry its carriage return, which would
  // otherwise become part of the last word or number.
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  const bool hasArgument = line.find(' ') != std::string_view::npos;
  const auto [word, rest] = firstWord(line);
  if (word == "ok") {
    BvUiDialogAction action = actionOf(BvUiDialogActionKind::Ok);
    // A plain "ok" leaves the action's text as it was made, while "ok " sets it to an empty
    // string, so an empty answer can be given on purpose.
    if (hasArgument)
      action.text = unescapeText(rest);
    return success(std::move(action));
  }
  if (word == "cancel")
    return parseWithoutArgument(BvUiDialogActionKind::Cancel, word, rest, hasArgument);
  if (word == "close")
    return parseWithoutArgument(BvUiDialogActionKind::Close, word, rest, hasArgument);
  if (word == "button")
    return parseIdAction(BvUiDialogActionKind::Button, word, rest, false);
  if (word == "type")
    return parseIdAction(BvUiDialogActionKind::Type, word, rest, true);
  if (word == "key")
    return parseKey(rest);
  if (word == "select")
    return parseListAction(BvUiDialogActionKind::Select, word, rest);
  if (word == "dblclick")
    return parseListAction(BvUiDialogActionKind::DoubleClick, word, rest);
  if (word == "resize")
    return parseResize(rest);
  if (word == "state")
    return parseWithoutArgument(BvUiDialogActionKind::State, word, rest, hasArgument);
  if (word == "play")
    return parseWithoutArgument(BvUiDialogActionKind::Play, word, rest, hasArgument);
  if (word == "stop")
    return parseWithoutArgument(BvUiDialogActionKind::Stop, word, rest, hasArgument);
  if (word == "end")
    return parseWithoutArgument(BvUiDialogActionKind::End, word, rest, hasArgument);
  if (word == "shot") {
    if (rest.empty())
      return failure("shot: expected a file name");
    BvUiDialogAction action = actionOf(BvUiDialogActionKind::Shot);
    // The name is taken as written, without unescapeText, so blanks and backslashes in a path
    // stay.
    action.file = std::string(rest);
    return success(std::move(action));
  }
  // An empty line ends here too, with an empty word in the message.
  return failure("unknown dialog action \"" + std::string(word) + "\"");
}

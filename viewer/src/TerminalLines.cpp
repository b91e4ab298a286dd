// Terminal input through libedit's readline-compatible callback interface, driven by the Qt
// event loop.
#include "TerminalLines.h"

#include "TerminalEscapeWatch.h"

#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <QEventLoop>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <editline/readline.h>

namespace {

constexpr const char* kEscapeLine = "@esc";
constexpr const char* kQuitLine = "QUIT";

// The write end of the pipe that tells the event loop of a Ctrl-C.
int g_interruptWriteEnd = -1;

void onInterrupt(int) {
  const char byte = 'c';
  [[maybe_unused]] const ssize_t written = ::write(g_interruptWriteEnd, &byte, 1);
}

// Ctrl-\ reaches the editor as a key while it owns the terminal (the terminal's quit character
// is switched off then) and does what Ctrl-C does.
constexpr int kQuitKey = 0x1c;

int interruptFromKey(int, int) {
  if (g_interruptWriteEnd >= 0)
    onInterrupt(SIGINT);
  return 0;
}

// The terminal's settings before the line editor changed them: a signal that ends the program
// gives the terminal back as it found it, then ends as the signal would; a Ctrl-C gives them
// back before the editor takes the terminal again.
struct termios g_terminalAtStart {};
bool g_terminalSaved = false;
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT};

void restoreTerminal() {
  if (g_terminalSaved)
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_terminalAtStart);
}

void onEndingSignal(int signalNumber) {
  restoreTerminal();
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

bool atCommandPrompt() { return BvEdView::current().commandNames().empty(); }

// The command names that begin with the typed text, in any letter case.
char* commandNameMatch(const char* text, int state) {
  static std::vector<std::string> matches;
  static std::size_t next = 0;
  if (state == 0) {
    matches.clear();
    next = 0;
    const std::size_t length = std::strlen(text);
    for (const BvEdCommand* command : bvedCommandStack()->commands()) {
      const std::string name = bvToUtf8(command->globalName());
      if (name.size() >= length && strncasecmp(name.c_str(), text, length) == 0)
        matches.push_back(name);
    }
  }
  return next < matches.size() ? strdup(matches[next++].c_str()) : nullptr;
}

// At the command prompt the first word is a command name; elsewhere the editor completes files.
char** completeCommandName(const char* text, int start, int) {
  if (start != 0 || !atCommandPrompt())
    return nullptr;
  rl_attempted_completion_over = 1;
  return rl_completion_matches(text, commandNameMatch);
}

constexpr int kEndOfInputKey = 4;  // Ctrl-D
// The Delete key's sequence, bound to the editor's delete-next-character: a function of the
// editor's readline interface cannot delete after the cursor itself, so Ctrl-D below hands this
// key to the editor.
constexpr char kDeleteNextCharacterKeys[] = "\x1b[3~";

// True while keys handed to the editor wait to be read.
bool g_keyHandedToEditor = false;

// Ctrl-D ends the input on an empty line, showing nothing (the editor's own key shows "^D");
// on a line with text it deletes the character under the cursor.
int endInputOrDeleteCharacter(int, int) {
  rl_done = rl_end == 0 ? 1 : 0;
  if (rl_done == 0) {
    for (const char key : std::string_view(kDeleteNextCharacterKeys))
      rl_insert(1, key);
    g_keyHandedToEditor = true;
  }
  return 0;
}

// The editor reads one key or key sequence per call, and then the keys handed to it.
void readTypedKey() {
  rl_callback_read_char();
  while (std::exchange(g_keyHandedToEditor, false))
    rl_callback_read_char();
}

// The part of the host's prompt on its last line, as UTF-8.
std::string promptLine() {
  std::string prompt = bvToUtf8(bvedCurrentPrompt());
  if (const std::size_t lineEnd = prompt.rfind('\n'); lineEnd != std::string::npos)
    prompt.erase(0, lineEnd + 1);
  return prompt;
}

class TerminalLines : public LineInput {
public:
  TerminalLines() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      interruptReadEnd_ = ends[0];
      g_interruptWriteEnd = ends[1];
      struct sigaction action {};
      action.sa_handler = onInterrupt;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      sigaction(SIGINT, &action, &previousInterrupt_);
    }
    rl_readline_name = "bvviewer";
    rl_catch_signals = 0;
    rl_catch_sigwinch = 0;
    rl_attempted_completion_function = completeCommandName;
    g_terminalSaved = ::tcgetattr(STDIN_FILENO, &g_terminalAtStart) == 0;
    if (g_terminalSaved)
      for (const int signalNumber : kEndingSignals)
        ::signal(signalNumber, onEndingSignal);
    // The editor is made now, so that it can take the terminal at once (the callback install
    // would make it only at the first prompt), and while the terminal still echoes: made on a
    // terminal without echo, it would not edit.
    rl_initialize();
    // The quit character is off in the editor's own terminal mode, now ("quit=") and whenever
    // the editor takes the terminal's characters again ("-quit"); outside that mode, and when a
    // signal gives the terminal back, it is the terminal's own.
    rl_parse_and_bind("setty -d -quit quit=");
    // The editor's commands take a backslash escaped: these bind Ctrl-\ (which the definition's
    // own binding spells unescaped, and misses) and the Delete key's "\e[3~".
    rl_add_defun("bvviewer-interrupt", interruptFromKey, kQuitKey);
    rl_parse_and_bind("bind ^\\\\ bvviewer-interrupt");
    rl_parse_and_bind("bind \\\\e[3~ ed-delete-next-char");
    rl_add_defun("bvviewer-end-input-or-delete", endInputOrDeleteCharacter, kEndOfInputKey);
    // From the start, what is typed before the first prompt is shown once, after it.
    rl_prep_terminal(0);
  }
  ~TerminalLines() override {
    rl_deprep_terminal();
    for (const int signalNumber : kEndingSignals)
      ::signal(signalNumber, SIG_DFL);
    if (interruptReadEnd_ < 0)
      return;
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    ::close(interruptReadEnd_);
    ::close(std::exchange(g_interruptWriteEnd, -1));
  }
  TerminalLines(const TerminalLines&) = delete;
  TerminalLines& operator=(const TerminalLines&) = delete;

  bool readLine(std::string& line) override {
    if (ended_)
      return false;
    if (takeInterrupt()) {
      line = kEscapeLine;
      return true;
    }
    const std::string prompt = showPrompt();
    std::optional<std::string> typed = readEdited(prompt);
    if (interrupted_) {
      bvTranscriptShownByTerminal("\n");
      line = kEscapeLine;
      return true;
    }
    if (!typed) {
      // Ctrl-D on an empty line (or the terminal went away).
      std::fputs("\n", stdout);
      std::fflush(stdout);
      bvTranscriptShownByTerminal("\n");
      if (!::isatty(STDIN_FILENO)) {
        ended_ = true;
        return false;
      }
      line = atCommandPrompt() ? kQuitLine : kEscapeLine;
      return true;
    }
    bvTranscriptShownByTerminal(prompt + *typed + "\n");
    if (!typed->empty() && !repeatsLastHistoryLine(*typed))
      add_history(typed->c_str());
    line = std::move(*typed);
    return true;
  }

  // While long work runs: the Esc key, or a Ctrl-C, which then gives no "@esc" line later.
  void beginEscapeWatch() override { escapeWatch_.begin(); }
  bool escapePressed() override { return escapeWatch_.escapePressed() || takeInterrupt(); }
  void endEscapeWatch() override { escapeWatch_.end(); }

private:
  // History entries are numbered from history_base, the oldest, on.
  static bool repeatsLastHistoryLine(const std::string& typed) {
    const HIST_ENTRY* last =
        history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
    return last != nullptr && typed == last->line;
  }

  // The prompt for the line editor, which draws it; the host's copy on the open line is
  // overwritten in place, or, when something was printed after it, that line is ended.
  std::string showPrompt() {
    if (bvTranscriptLineIsOpen()) {
      std::fputs(bvedPromptIsCovered() ? "\n" : "\r", stdout);
      std::fflush(stdout);
      bvTranscriptShownByTerminal("\n");
    }
    return promptLine();
  }

  // One line through the line editor, while the event loop runs; none for end of input or Ctrl-C
  // (which sets interrupted_).
  std::optional<std::string> readEdited(const std::string& prompt) {
    current_ = this;
    done_ = false;
    interrupted_ = false;
    result_.reset();
    rl_callback_handler_install(prompt.c_str(), onLine);
    QEventLoop loop;
    loop_ = &loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, readTypedKey);
    std::optional<QSocketNotifier> interrupt;
    if (interruptReadEnd_ >= 0) {
      interrupt.emplace(interruptReadEnd_, QSocketNotifier::Read);
      QObject::connect(&*interrupt, &QSocketNotifier::activated, [this] { cancelLine(); });
    }
    if (!done_)
      loop.exec();
    loop_ = nullptr;
    return std::move(result_);
  }

  // Removing the handler here keeps the editor from drawing the prompt again for a next line.
  static void onLine(char* text) {
    TerminalLines& self = *current_;
    endLine();
    if (text != nullptr) {
      self.result_ = std::string(text);
      std::free(text);
    }
    self.finish();
  }

  void cancelLine() {
    static_cast<void>(takeInterrupt());
    // The editor's own line end would go to its screen copy, which the handler removal drops.
    std::fputs("\n", stdout);
    std::fflush(stdout);
    // The editor has no clean-up after a signal of its own: removing the handler drops the
    // line it was editing, and the terminal goes back to its first settings before the editor
    // takes it again.
    rl_callback_handler_remove();
    restoreTerminal();
    endLine();
    interrupted_ = true;
    finish();
  }

  // Between lines the terminal stays as the line editor set it (no echo, keys one by one), so
  // that what is typed ahead while a command runs is shown once, by the editor, after the prompt.
  static void endLine() {
    rl_callback_handler_remove();
    rl_prep_terminal(0);
  }

  void finish() {
    done_ = true;
    if (loop_ != nullptr)
      loop_->quit();
  }

  // True when a Ctrl-C came since the last look.
  bool takeInterrupt() {
    if (interruptReadEnd_ < 0)
      return false;
    char bytes[64];
    bool interrupted = false;
    while (::read(interruptReadEnd_, bytes, sizeof bytes) > 0)
      interrupted = true;
    return interrupted;
  }

  static inline TerminalLines* current_ = nullptr;
  int interruptReadEnd_ = -1;
  struct sigaction previousInterrupt_ {};
  QEventLoop* loop_ = nullptr;
  std::optional<std::string> result_;
  bool done_ = false;
  bool interrupted_ = false;
  bool ended_ = false;
  TerminalEscapeWatch escapeWatch_;
};

}  // namespace

std::unique_ptr<LineInput> terminalLines() { return std::make_unique<TerminalLines>(); }

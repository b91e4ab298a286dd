// The editor's input: one queue of input events, fed by an input source (terminal, script or
// window), and the idle command loop that takes typed commands from it. Everything here is
// called on the user-interface thread; other threads post Qt events to it.
#pragma once

#include <bvad/BvDbHandle.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <optional>
#include <string_view>
#include <vector>

// One piece of input, as the user gave it.
struct BvEdInputEvent {
  enum class Kind {
    Point,          // a picked or typed point, user coordinates
    Number,         // a number (a distance, a height, an angle in degrees)
    Word,           // a keyword, a text, or at the command prompt a command name
    Enter,          // Enter (an empty answer)
    Escape,         // Escape (cancel)
    MousePress,     // left button down, world coordinates
    MouseMove,      // the cursor moved, world coordinates
    MouseRelease,   // left button up, world coordinates
    Selection,      // objects picked, by handle in the working drawing
    CommandLine,    // a whole typed line: blanks end each answer, as Enter does
    PostedCommand,  // a command string posted with bvedPostCommand
    Yield,          // from a source: nothing yet, take what is queued first, then ask again
  };

  Kind kind = Kind::Enter;
  BvGePoint3d point;                // Point, MousePress, MouseMove, MouseRelease
  double number = 0.0;              // Number
  BvString text;                    // Word, CommandLine, PostedCommand
  std::vector<BvDbHandle> handles;  // Selection

  static BvEdInputEvent makePoint(const BvGePoint3d& userPoint);
  static BvEdInputEvent makeNumber(double value);
  static BvEdInputEvent makeWord(const BvString& word);
  static BvEdInputEvent makeEnter();
  static BvEdInputEvent makeEscape();
  static BvEdInputEvent makeMouse(Kind mouseKind, const BvGePoint3d& worldPoint);
  static BvEdInputEvent makeSelection(std::vector<BvDbHandle> handles);
  static BvEdInputEvent makeCommandLine(const BvString& line);
  static BvEdInputEvent makeYield();
};

// Where input comes from when the queue is empty. The source echoes what it hands over (a
// terminal does so by itself). Called on the user-interface thread, from the editor's wait.
class BvEdInputSource {
public:
  virtual ~BvEdInputSource() = default;
  // The next input event, or none at the end of the input. A script reader runs the
  // directives that are not input itself before it answers; when one of them queued input
  // (bvedHasQueuedInput, for instance a command string posted by a double-click), it answers
  // a Yield event, so that the editor takes that input before the reader goes on.
  virtual std::optional<BvEdInputEvent> nextInput() = 0;
};

// The prompt the editor printed last ("\nCommand: " and the like), and whether anything was
// printed after it (a directive's output, a module's message) so that it no longer stands
// before the input. A source shows it again (bvedShowPromptAgainIfCovered) before it echoes.
[[nodiscard]] BvString bvedCurrentPrompt();
[[nodiscard]] bool bvedPromptIsCovered();
void bvedShowPromptAgainIfCovered();
// Writes what the user gave after the prompt (a script's echo, UTF-8); the prompt does not
// count as covered by it.
void bvedEchoInput(std::string_view utf8);

// Installs the input source (not owned; null for none) and clears the end of input.
void bvedSetInputSource(BvEdInputSource* source);
[[nodiscard]] BvEdInputSource* bvedInputSource();

// Adds an event at the end of the queue (the window, a timer, a test). A wait without an input
// source returns to take it.
void bvedQueueInput(const BvEdInputEvent& event);

// True when input waits in the queue.
[[nodiscard]] bool bvedHasQueuedInput();

// Ends the input: what is queued is still taken, then the waiting call and every later one
// answer as if Escape was given, and the command loop returns. bvedSetInputSource starts the
// input again.
void bvedEndInput();
[[nodiscard]] bool bvedIsEndOfInput();

// Empties the queue, for a fresh start (tests, a new script).
void bvedClearInput();

// Posts a command string: it waits in the queue. A running drag ends with its normal status
// after the current sample and leaves it queued; a point prompt that waits, or the next one,
// takes it and answers RTPOSTED; at the command prompt it runs as typed input, and an unknown
// command posted so is dropped without a message. Answers RTNORM, or RTERROR for null.
int bvedPostCommand(const wchar_t* commandString);

// What the editor waits for, so that a window can turn the mouse into input that fits: picks
// at the command prompt and at "Select objects:", points at prompts, samples in a drag.
enum class BvEdInputContext { kCommand, kPrompt, kSelectObjects, kDrag };
[[nodiscard]] BvEdInputContext bvedInputContext();

// The idle loop: prints "Command: ", takes the next input and runs a typed command, until the
// end of the input. A word with blanks is a typed line (the command, then its answers). Picks at
// the command prompt add to the pick-first set (through the document's selection filters),
// Escape empties it.
void bvedRunCommandLoop();

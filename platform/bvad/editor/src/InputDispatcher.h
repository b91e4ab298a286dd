// The editor's input queue and the one place where the editor waits for input.
#pragma once

#include <bvad/BvEdInput.h>

#include <deque>
#include <optional>

class QEventLoop;

namespace bved_internal {

struct QueuedInput {
  BvEdInputEvent event;
  bool posted = false;  // came from bvedPostCommand (a CommandLine made of a posted string)
};

// How the waiting call takes input.
struct TakeOptions {
  // A text prompt takes the rest of a typed line as one answer; other calls take one word.
  bool wholeLine = false;
  // A drag tells the mouse hooks of a release itself, after sampling the released point.
  bool dragging = false;
};

class InputDispatcher {
public:
  static InputDispatcher& instance();

  void setSource(BvEdInputSource* source);
  BvEdInputSource* source() const { return source_; }

  void append(const QueuedInput& input);
  void prepend(const QueuedInput& input);
  void endInput();
  bool isEndOfInput() const { return endOfInput_; }
  void clear() { queue_.clear(); }
  bool hasQueuedInput() const { return !queue_.empty(); }

  BvEdInputContext context() const { return context_; }
  void setContext(BvEdInputContext context) { context_ = context; }

  // True when the next input waiting in the queue is a posted command string.
  bool postedCommandWaits() const;

  // Waits for the next input: none at the end of the input. A typed line at the front of the
  // queue gives its next answer (one word, or the whole rest); an empty answer is Enter. Mouse
  // button events are shown to the mouse hooks here (a drag's release excepted).
  std::optional<QueuedInput> take(const TakeOptions& options);

private:
  // Fills the empty queue: Qt events first, then the input source, or without a source a
  // nested event loop until input is queued. False at the end of the input.
  bool waitForInput();
  QueuedInput splitTypedLine(bool wholeLine);

  std::deque<QueuedInput> queue_;
  BvEdInputSource* source_ = nullptr;
  bool endOfInput_ = false;
  QEventLoop* waitingLoop_ = nullptr;
  BvEdInputContext context_ = BvEdInputContext::kCommand;
};

// What the editor waits for while the scope lives; the outer context afterwards.
class InputContextScope {
public:
  explicit InputContextScope(BvEdInputContext context)
      : outer_(InputDispatcher::instance().context()) {
    InputDispatcher::instance().setContext(context);
  }
  ~InputContextScope() { InputDispatcher::instance().setContext(outer_); }
  InputContextScope(const InputContextScope&) = delete;
  InputContextScope& operator=(const InputContextScope&) = delete;

private:
  BvEdInputContext outer_;
};

// Calls the installed mouse hooks for a button event.
void notifyMouseHooks(const BvEdInputEvent& buttonEvent);

}  // namespace bved_internal

// The editor's input queue and its wait on the Qt event loop.
#include "InputDispatcher.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace bved_internal {

namespace {
using Kind = BvEdInputEvent::Kind;

bool isButton(Kind kind) { return kind == Kind::MousePress || kind == Kind::MouseRelease; }
}  // namespace

InputDispatcher& InputDispatcher::instance() {
  static InputDispatcher dispatcher;
  return dispatcher;
}

void InputDispatcher::setSource(BvEdInputSource* source) {
  source_ = source;
  endOfInput_ = false;
}

void InputDispatcher::append(const QueuedInput& input) {
  queue_.push_back(input);
  if (waitingLoop_ != nullptr)
    waitingLoop_->quit();
}

void InputDispatcher::prepend(const QueuedInput& input) { queue_.push_front(input); }

void InputDispatcher::endInput() {
  endOfInput_ = true;
  if (waitingLoop_ != nullptr)
    waitingLoop_->quit();
}

bool InputDispatcher::postedCommandWaits() const {
  return !queue_.empty() && queue_.front().event.kind == Kind::PostedCommand;
}

std::optional<QueuedInput> InputDispatcher::take(const TakeOptions& options) {
  if (queue_.empty() && !waitForInput())
    return std::nullopt;
  QueuedInput input;
  if (queue_.front().event.kind == Kind::CommandLine) {
    input = splitTypedLine(options.wholeLine);
  } else {
    input = std::move(queue_.front());
    queue_.pop_front();
  }
  const Kind kind = input.event.kind;
  if (isButton(kind) && !(options.dragging && kind == Kind::MouseRelease))
    notifyMouseHooks(input.event);
  return input;
}

// Blanks end each answer as Enter does: "A B" gives A and B, "A " gives A, "A  " gives A and
// Enter, and an empty line gives Enter.
QueuedInput InputDispatcher::splitTypedLine(bool wholeLine) {
  QueuedInput& front = queue_.front();
  const bool posted = front.posted;
  BvString& line = front.event.text;
  BvString answer;
  const std::size_t blank = line.find(L' ');
  if (wholeLine || blank == BvString::npos) {
    answer = std::move(line);
    queue_.pop_front();
  } else {
    answer = line.substr(0, blank);
    line.erase(0, blank + 1);
    if (line.empty())
      queue_.pop_front();
  }
  QueuedInput input;
  input.posted = posted;
  input.event = answer.empty() ? BvEdInputEvent::makeEnter() : BvEdInputEvent::makeWord(answer);
  return input;
}

bool InputDispatcher::waitForInput() {
  while (queue_.empty()) {
    if (endOfInput_)
      return false;
    // Timers, posted events and reports of worker threads run before the next input.
    if (QCoreApplication::instance() != nullptr)
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!queue_.empty() || endOfInput_)
      continue;
    if (source_ != nullptr) {
      std::optional<BvEdInputEvent> event = source_->nextInput();
      if (!event) {
        // What was queued meanwhile is still taken.
        endOfInput_ = true;
        return !queue_.empty();
      }
      // A source that yields is asked again once what it queued has been taken.
      if (event->kind != Kind::Yield)
        queue_.push_back({std::move(*event), false});
      continue;
    }
    if (QCoreApplication::instance() == nullptr) {
      // Nothing can ever deliver input.
      endOfInput_ = true;
      return !queue_.empty();
    }
    QEventLoop loop;
    QEventLoop* const outer = waitingLoop_;
    waitingLoop_ = &loop;
    loop.exec();
    waitingLoop_ = outer;
  }
  return true;
}

}  // namespace bved_internal

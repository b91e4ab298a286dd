// The transcript: UTF-8 bytes on standard output, or into the innermost capture.
#include <bvad/BvTranscript.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

// Writes text to standard output or to the innermost capture, and keeps for each sink whether its
// last line is still open and how many writes it took. One mutex guards the sinks and the list of
// captures, so each function here locks it before it touches them. The observer is told after the
// mutex is released, so it may itself call back into the transcript without a deadlock.
struct BvTranscriptCapture::Sink {
  std::string buffer;
  bool lineOpen = false;
  unsigned long long writes = 0;
};

namespace {

struct Transcript {
  std::mutex mutex;
  BvTranscriptCapture::Sink standardOutput;
  std::vector<BvTranscriptCapture::Sink*> captures;

  // The caller must hold the mutex. The newest capture hides older ones and standard output.
  BvTranscriptCapture::Sink& sink() { return captures.empty() ? standardOutput : *captures.back(); }

  void put(BvTranscriptCapture::Sink& target, std::string_view utf8) {
    if (utf8.empty())
      return;
    ++target.writes;
    // "abc" leaves the line open, "abc\n" closes it. back() needs at least one character, hence
    // the early return for empty text.
    target.lineOpen = utf8.back() != '\n';
    if (&target != &standardOutput) {
      target.buffer.append(utf8);
      return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    // Flushed on every write, so that text without a line break, such as a prompt, is not held
    // back in the buffer.
    std::fflush(stdout);
  }
};

Transcript& transcript() {
  static Transcript instance;
  return instance;
}

std::atomic<BvTranscriptObserver> transcriptObserver{nullptr};

void tellObserver(std::string_view utf8) {
  // Loaded once, so that the pointer tested is the one called even if another thread replaces the
  // observer in between.
  if (const BvTranscriptObserver observer = transcriptObserver.load(); observer && !utf8.empty())
    observer(utf8);
}

}  // namespace

void bvTranscriptWrite(std::string_view utf8) {
  Transcript& t = transcript();
  {
    std::lock_guard lock(t.mutex);
    BvTranscriptCapture::Sink& target = t.sink();
    // On standard output with no open line, "\nDone" becomes "Done", which avoids a blank line;
    // after an open "abc" the break stays. A capture keeps the break in either case.
    if (&target == &t.standardOutput && !target.lineOpen && utf8.starts_with('\n'))
      utf8.remove_prefix(1);
    t.put(target, utf8);
  }
  tellObserver(utf8);
}

void bvTranscriptShownByTerminal(std::string_view utf8) {
  Transcript& t = transcript();
  std::lock_guard lock(t.mutex);
  // Nothing is written or counted; only the line state follows what the terminal has already
  // shown.
  if (!utf8.empty())
    t.sink().lineOpen = utf8.back() != '\n';
}

bool bvTranscriptLineIsOpen() {
  Transcript& t = transcript();
  std::lock_guard lock(t.mutex);
  return t.sink().lineOpen;
}

// The count belongs to the current sink, so it starts from 0 in a new capture; compare two counts
// only within the same sink.
unsigned long long bvTranscriptWriteCount() {
  Transcript& t = transcript();
  std::lock_guard lock(t.mutex);
  return t.sink().writes;
}

namespace {

// The line as written: the open line ended first.
std::string writeLine(std::string_view utf8) {
  Transcript& t = transcript();
  std::string line;
  std::lock_guard lock(t.mutex);
  BvTranscriptCapture::Sink& target = t.sink();
  line.reserve(utf8.size() + 2);
  if (target.lineOpen)
    line += '\n';
  line.append(utf8);
  line += '\n';
  t.put(target, line);
  return line;
}

}  // namespace

void bvTranscriptLine(std::string_view utf8) { tellObserver(writeLine(utf8)); }

// The observer gets only the line break that ended an open line, so that what it shows stays
// in step with the output.
void bvTranscriptTraceLine(std::string_view utf8) {
  if (writeLine(utf8).starts_with('\n'))
    tellObserver("\n");
}

void bvTranscriptSetObserver(BvTranscriptObserver observer) { transcriptObserver = observer; }

BvTranscriptCapture::BvTranscriptCapture() : sink_(std::make_unique<Sink>()) {
  Transcript& t = transcript();
  std::lock_guard lock(t.mutex);
  t.captures.push_back(sink_.get());
}

BvTranscriptCapture::~BvTranscriptCapture() {
  Transcript& t = transcript();
  std::lock_guard lock(t.mutex);
  // Erased by value instead of popped from the end, so captures may end in any order.
  std::erase(t.captures, sink_.get());
}

std::string BvTranscriptCapture::text() const {
  std::lock_guard lock(transcript().mutex);
  return sink_->buffer;
}

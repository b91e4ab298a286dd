// The host's transcript: everything the host prints, as UTF-8 bytes on standard output.
#pragma once

#include <memory>
#include <string>
#include <string_view>

// Writes raw UTF-8 text and flushes. Text that does not end in a line feed leaves the line open.
void bvTranscriptWrite(std::string_view utf8);

// Writes one whole line: ends a line left open first, then the text and a line feed.
void bvTranscriptLine(std::string_view utf8);

// Receives everything written, wherever it goes (the window's command line shows it); null for
// none. It is called on the writing thread, after the text was written.
using BvTranscriptObserver = void (*)(std::string_view utf8);
void bvTranscriptSetObserver(BvTranscriptObserver observer);

// While an object of this class lives, the transcript goes into its buffer instead of
// standard output (innermost capture wins). For tests.
class BvTranscriptCapture {
public:
  BvTranscriptCapture();
  ~BvTranscriptCapture();
  BvTranscriptCapture(const BvTranscriptCapture&) = delete;
  BvTranscriptCapture& operator=(const BvTranscriptCapture&) = delete;

  // Everything written since the capture began.
  [[nodiscard]] std::string text() const;

  struct Sink;

private:
  std::unique_ptr<Sink> sink_;
};

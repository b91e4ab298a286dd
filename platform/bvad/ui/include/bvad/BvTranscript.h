// The host's transcript: everything the host prints, as UTF-8 bytes on standard output.
#pragma once

#include <memory>
#include <string>
#include <string_view>

// Writes raw UTF-8 text and flushes. Text that does not end in a line feed leaves the line open.
// Messages and prompts begin with a line break to end the line left open before them; on
// standard output that break is left out when no line is open, so that it gives no empty line.
// A capture keeps the text as written.
void bvTranscriptWrite(std::string_view utf8);

// Writes one whole line: ends a line left open first, then the text and a line feed.
void bvTranscriptLine(std::string_view utf8);

// The same for a trace line of what a script or a terminal session cannot see otherwise (a
// panel shown, a dialog's or a message box's answer): written to the output as a line, but the
// observer (the window's command line) is told only of the line break that ended a line left
// open.
void bvTranscriptTraceLine(std::string_view utf8);

// Receives everything written, wherever it goes (the window's command line shows it); null for
// none. It is called on the writing thread, after the text was written.
using BvTranscriptObserver = void (*)(std::string_view utf8);
void bvTranscriptSetObserver(BvTranscriptObserver observer);

// Text the terminal showed by itself (what the user typed, and the line end of Enter): the
// transcript's open line follows it, and nothing is written.
void bvTranscriptShownByTerminal(std::string_view utf8);

// Whether the last text written to the current output left its line open.
[[nodiscard]] bool bvTranscriptLineIsOpen();

// How many writes have reached the current output: a change tells that something was printed.
[[nodiscard]] unsigned long long bvTranscriptWriteCount();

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

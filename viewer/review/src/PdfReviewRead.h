// What a PDF reader added to an exported PDF: the replies under each note's annotation and the
// latest review state set on it, by the note's ID (the annotation's unique name).
#pragma once

#include <noteobject/NoteReview.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

struct PdfReply {
  std::string name;  // the reply's unique name; empty when it has none
  std::wstring author;
  std::string time;  // UTC ISO 8601; empty when the reply gives no date
  std::wstring text;
};

struct PdfStateChange {
  NoteReviewStatus status = NoteReviewStatus::Open;
  std::string time;
};

struct PdfNoteThread {
  std::vector<PdfReply> replies;  // in the page's order
  std::optional<PdfStateChange> latestState;
};

struct PdfReviewRead {
  std::map<std::string, PdfNoteThread> threads;  // by note ID: every named annotation
  std::string drawing;  // the file name of the drawing it was exported from; empty when unknown
  std::string error;    // why the file could not be read
};

// Reads the file with qpdf; a file that is no PDF, or a damaged one qpdf cannot mend, gives
// error (qpdf's reason) and no threads.
[[nodiscard]] PdfReviewRead readPdfReview(const std::string& path);

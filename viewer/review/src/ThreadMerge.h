// Merging what a PDF reader added under one note into that note's review.
#pragma once

#include "PdfReviewRead.h"

#include <noteobject/NoteReview.h>

#include <string>

struct ThreadMergeCount {
  int replies = 0;
  int states = 0;
};

// Adds the replies review does not have yet (a reply is known by the comment id its unique name
// gives, or by its author, time and text when it has no name) and takes the latest review state
// when it is later than the review's last change and differs from its status. A reply without
// a date gets fallbackTime. noteId is the note's own ID.
[[nodiscard]] ThreadMergeCount mergePdfThread(NoteReview& review, const PdfNoteThread& thread,
                                              const std::string& noteId,
                                              const std::string& fallbackTime);

// A note's review status as a PDF review state (the annotation state model "Review"), and back.
#pragma once

#include <noteobject/NoteReview.h>

#include <optional>
#include <string_view>

// "None" (open), "Accepted" (answered), "Completed" (resolved), "Cancelled" (closed).
[[nodiscard]] const char* pdfReviewStateOf(NoteReviewStatus status);
// The status of a PDF review state name (without its slash); "Rejected" closes the note too.
// None for a name of no review state.
[[nodiscard]] std::optional<NoteReviewStatus> statusOfPdfReviewState(std::string_view state);

// The four statuses against the five review states of PDF.
#include "ReviewStates.h"

#include <array>
#include <utility>

namespace {
// One table serves both directions, so a status written as a state name reads back as the same
// status.
constexpr std::array<std::pair<NoteReviewStatus, const char*>, 4> kStates = {{
    {NoteReviewStatus::Open, "None"},
    {NoteReviewStatus::Answered, "Accepted"},
    {NoteReviewStatus::Resolved, "Completed"},
    {NoteReviewStatus::Closed, "Cancelled"},
}};
}  // namespace

const char* pdfReviewStateOf(NoteReviewStatus status) {
  for (const auto& [known, state] : kStates)
    if (known == status)
      return state;
  return "None";
}

std::optional<NoteReviewStatus> statusOfPdfReviewState(std::string_view state) {
  for (const auto& [status, name] : kStates)
    if (state == name)
      return status;
  // Not in the table because the way back differs: "Rejected" reads as Closed, which is written
  // out as "Cancelled".
  if (state == "Rejected")
    return NoteReviewStatus::Closed;
  return std::nullopt;
}

// PDF dates ("D:20270104100000Z", "D:20270104110000+01'00'") and the review's UTC ISO 8601
// times ("2027-01-04T10:00:00Z").
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The PDF date of a review time; none for a text that is not such a time.
[[nodiscard]] std::optional<std::string> pdfDateOfReviewTime(std::string_view isoTime);
// The review time (in UTC) of a PDF date; the parts after the year may be left out, as PDF
// allows, and the D: prefix too. None for a text that is no date: anything but an offset
// after its digits, a part or an offset out of range.
[[nodiscard]] std::optional<std::string> reviewTimeOfPdfDate(std::string_view pdfDate);

// Who reviews and when: the author of new notes and comments, the clock, fresh comment ids.
#pragma once

#include <string>

// The host setting "Review/Author" when it is not blank, else the user's full name from the
// system (the first comma-separated part of the account's GECOS field), else the login name.
[[nodiscard]] std::wstring ReviewAuthor();

// Now in UTC as ISO 8601 ("2027-01-04T10:00:00Z"), or the time the environment variable
// QXN_REVIEW_TIME gives in that form (so that tests and transcripts do not depend on the clock);
// a value of another form is not taken.
[[nodiscard]] std::string ReviewTimeNow();

// Whether text is a time of that form.
[[nodiscard]] bool IsReviewTime(const std::string& text);

// A comment id no other viewer makes: 16 random hexadecimal digits.
[[nodiscard]] std::string NewReviewCommentId();

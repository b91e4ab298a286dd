// What the module changes in a note's review: a new note's review, a reply, a status; each
// signed by the reviewer (host/Reviewer.h) at the review clock's time.
#pragma once

#include <noteobject/NoteReview.h>

#include <optional>
#include <string>

class QXNoteBase;

// The text a note's review starts from: a text or leader note's text, else nothing.
[[nodiscard]] std::wstring NoteDescription(const QXNoteBase& note);

// A new note's review: by the reviewer, created and modified now, open; its thread starts with
// the description (empty for a drawn note), so that replies follow it.
[[nodiscard]] NoteReview NewNoteReview(const std::wstring& description);

// The review a change starts from: the note's own, or a new one (from the note's description)
// for a note that has none; none when the note keeps review data that is not well formed,
// which no change overwrites.
[[nodiscard]] std::optional<NoteReview> ReviewToChange(const QXNoteBase& note);

// A reply by the reviewer now; the review's modified time becomes now. "Now" is never earlier
// than the review's modified time before the change.
void AddReviewReply(NoteReview& review, const std::wstring& text);
// The status, with the modified time now (as for a reply).
void SetReviewStatus(NoteReview& review, NoteReviewStatus status);

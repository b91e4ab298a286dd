// NoteListFilter: what QXNLIST lists, read from the words typed at its prompt.
#pragma once

#include <notekind/NoteType.h>
#include <noteobject/NoteReview.h>

#include <optional>
#include <string>
#include <variant>

// One line of the notes list.
struct NoteListRow {
  std::wstring id;
  NoteType type = NoteTypeNone;
  std::wstring layout;
  std::optional<NoteReview> review;
};

struct NoteListFilter {
  std::optional<NoteReviewStatus> status;
  std::optional<NoteType> kind;
  std::optional<std::wstring> author;
  std::optional<std::wstring> layout;

  // Author and layout match without regard to letter case; a note without review data has no
  // author and counts as open.
  [[nodiscard]] bool matches(const NoteListRow& row) const;
};

// The word of a filter that cannot be read, as typed.
struct BadFilterWord {
  std::wstring word;
};

// Words key=value joined by blanks, keys status, author, kind and layout (in any letter case),
// each once; a value in double quotes may hold blanks. Empty text filters nothing.
[[nodiscard]] std::variant<NoteListFilter, BadFilterWord>
ParseNoteListFilter(const std::wstring& text);

// The word of a note type in the list and the filter ("line", "cloud", ...), and back (any case).
[[nodiscard]] const char* NoteKindWord(NoteType type);
[[nodiscard]] std::optional<NoteType> NoteKindFromWord(const std::wstring& word);

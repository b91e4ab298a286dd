// The filter of QXNLIST: its words read, and a note's line matched against it.
#include "NoteListFilter.h"

#include <notekind/NoteKinds.h>

#include <noteobject/NoteKindWord.h>

#include <bvad/BvUtf8.h>

#include <algorithm>
#include <cwctype>
#include <utility>

namespace {

// Lowers one character at a time by the C locale, so the length does not change.
std::wstring lowered(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

// The next word from position on: blanks skipped, a double-quoted part kept whole (without its
// quotes); none at the end or at a quote left open.
std::optional<std::pair<std::wstring, std::wstring>> nextWord(const std::wstring& text,
                                                              std::size_t& position) {
  while (position < text.size() && std::iswspace(text[position]))
    ++position;
  if (position >= text.size())
    return std::nullopt;
  std::wstring typed;
  std::wstring value;
  bool quoted = false;
  // Blanks end the word only outside quotes, and a quote may open anywhere in it. For author="A B"
  // typed keeps the quotes, for the error message, and value becomes author=A B.
  for (; position < text.size() && (quoted || !std::iswspace(text[position])); ++position) {
    typed += text[position];
    if (text[position] == L'"')
      quoted = !quoted;
    else
      value += text[position];
  }
  // The empty value holds no equals sign, so ParseNoteListFilter() reports the whole rest of the
  // line as a bad word.
  if (quoted)
    return std::make_pair(typed, std::wstring());
  return std::make_pair(typed, value);
}

}  // namespace

// The kinds' words are the note entity module's, which the viewer's CSV and PDF use too.
const char* NoteKindWord(NoteType type) {
  // A type without a kind gives an empty word, not null, so printRow() can pass the result
  // straight to its format.
  const NoteKind* kind = FindNoteKind(type);
  return kind != nullptr ? noteKindWordOfClass(*kind->noteClass()) : "";
}

std::optional<NoteType> NoteKindFromWord(const std::wstring& word) {
  // Only the typed word is lowered; a kind is found only if its class's word is itself in lower
  // case.
  const std::string lower = bvToUtf8(lowered(word));
  for (const NoteKind& kind : NoteKinds())
    if (lower == noteKindWordOfClass(*kind.noteClass()))
      return kind.type;
  return std::nullopt;
}

std::variant<NoteListFilter, BadFilterWord> ParseNoteListFilter(const std::wstring& text) {
  NoteListFilter filter;
  std::size_t position = 0;
  // Stops at the first word it cannot use and drops what was read before it, so a caller gets
  // either a complete filter or the bad word.
  while (const auto word = nextWord(text, position)) {
    const auto& [typed, unquoted] = *word;
    // The first equals sign divides the word: layout=a=b gives the key layout and the value a=b. A
    // bare status, =open and status= are refused; in the last the sign is at 6 and the size is 7,
    // so nothing follows it.
    const std::size_t equals = unquoted.find(L'=');
    if (equals == std::wstring::npos || equals == 0 || equals + 1 == unquoted.size())
      return BadFilterWord{typed};
    const std::wstring key = lowered(unquoted.substr(0, equals));
    const std::wstring value = unquoted.substr(equals + 1);
    bool read = false;
    // The test for an empty member makes each key count once. A second status= matches no branch,
    // read stays false, and the word is reported as bad.
    if (key == L"status" && !filter.status) {
      filter.status = noteReviewStatusFromWord(bvToUtf8(value));
      read = filter.status.has_value();
    } else if (key == L"kind" && !filter.kind) {
      filter.kind = NoteKindFromWord(value);
      read = filter.kind.has_value();
    } else if (key == L"author" && !filter.author) {
      filter.author = lowered(value);
      read = true;
    } else if (key == L"layout" && !filter.layout) {
      filter.layout = lowered(value);
      read = true;
    }
    if (!read)
      return BadFilterWord{typed};
  }
  return filter;
}

// A member that is not set lets every row pass, and those that are set must all agree. Only the
// row's side is lowered here, because ParseNoteListFilter() has lowered author and layout already;
// a filter filled in another way must hold them in lower case.
bool NoteListFilter::matches(const NoteListRow& row) const {
  const NoteReviewStatus rowStatus = row.review ? row.review->status : NoteReviewStatus::Open;
  return (!status || *status == rowStatus) && (!kind || *kind == row.type) &&
         (!author || (row.review && *author == lowered(row.review->author))) &&
         (!layout || *layout == lowered(row.layout));
}

// QXNLIST: one line per note of the current drawing that passes the filter typed at its prompt.
#include "CommandHandlers.h"

#include "NoteListFilter.h"
#include "Texts.h"

#include <drawing/NoteCollection.h>
#include <store/record/NoteRecordConversion.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

#include <algorithm>
#include <vector>

namespace {

// Copies what the list needs out of each note, so that no note is still open while the rows are
// filtered and printed. An ID that cannot be opened as a note gives no row and is not counted.
std::vector<NoteListRow> rowsOfTheDrawing() {
  std::vector<NoteListRow> rows;
  for (const BvDbObjectId& id : CollectNotes()) {
    const BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
    if (!note)
      continue;
    NoteRecord record = RecordFromNote(note.get());
    rows.push_back({record.localId, record.noteType, record.layoutname, std::move(record.review)});
  }
  return rows;
}

// A comment's text on one line: its line breaks as blanks.
std::wstring oneLine(std::wstring text) {
  // Replaces character by character, so the length stays the same and a "\r\n" pair becomes two
  // blanks.
  std::replace_if(
      text.begin(), text.end(), [](wchar_t c) { return c == L'\n' || c == L'\r'; }, L' ');
  return text;
}

void printRow(const NoteListRow& row) {
  const NoteReview none;
  // A row without review data borrows a default NoteReview, which saves a null test for each
  // column. Both choices are const objects, so the reference binds without a copy.
  const NoteReview& review = row.review ? *row.review : none;
  const std::wstring first = review.comments.empty() ? L"" : oneLine(review.comments[0].text);
  // The format mixes %ls for wide strings, %hs for narrow ones and %zu for the count; a changed
  // column needs its specifier and its argument changed together. With three comments the line
  // shows 3 and the text of the first only.
  bvutPrintf(L"\n%ls | %hs | %ls | %ls | %hs | %hs | %zu | %ls", row.id.c_str(),
             NoteKindWord(row.type), row.layout.c_str(), review.author.c_str(),
             review.created.c_str(), noteReviewStatusWord(review.status), review.comments.size(),
             first.c_str());
}

}  // namespace

void ListNotesCommand() {
  BvString typed;
  // Escape ends the command, while plain Enter gives empty text, which parses to a filter without
  // conditions and so lists every row.
  if (bvedGetString(frame_texts::kNoteListFilterPrompt, typed) != RTNORM)
    return;
  const auto parsed = ParseNoteListFilter(typed);
  if (const auto* bad = std::get_if<BadFilterWord>(&parsed)) {
    bvutPrintf(frame_texts::kBadFilterWord, bad->word.c_str());
    return;
  }
  // Refers into parsed, which therefore has to live until the loop is done.
  const NoteListFilter& filter = std::get<NoteListFilter>(parsed);
  bvutPrintf(L"%ls", frame_texts::kNoteListHeader);
  std::size_t listed = 0;
  for (const NoteListRow& row : rowsOfTheDrawing()) {
    if (!filter.matches(row))
      continue;
    printRow(row);
    ++listed;
  }
  bvutPrintf(frame_texts::kNotesListed, listed);
}

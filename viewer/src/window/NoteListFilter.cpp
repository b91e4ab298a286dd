// Matching a row of the notes list against the chosen filters.
#include "NoteListFilter.h"

namespace {

bool chosen(const QString& choice, const QString& value) {
  return choice.isEmpty() || choice == value;
}

}  // namespace

bool NoteListFilter::matches(const NoteListRow& row) const {
  return chosen(status, row.status) && chosen(author, row.author) && chosen(kind, row.kind) &&
         chosen(layout, row.layout) && (text.isEmpty() || row.searchText.contains(text));
}

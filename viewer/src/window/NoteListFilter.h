// What the notes list shows: the rows whose status, author, kind and layout are the chosen ones
// (an empty choice takes any) and whose comments or note text hold the searched text.
#pragma once

#include "NoteListRows.h"

#include <QString>

struct NoteListFilter {
  QString status;
  QString author;
  QString kind;
  QString layout;
  // Found in the comments and note text in any letter case: case folded (toCaseFolded) by
  // whoever sets it, as the rows' search text is.
  QString text;

  [[nodiscard]] bool matches(const NoteListRow& row) const;
  bool operator==(const NoteListFilter&) const = default;
};

// One row per note of every layout, from the note and its review.
#include "NotesListExport.h"

#include "NotesListCsv.h"
#include "SpaceNotes.h"

#include <bvad/BvDbOpen.h>
#include <bvad/BvUtf8.h>

#include <noteobject/NoteKindWord.h>
#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteBase.h>

#include <QSaveFile>

namespace {

// The review is passed on as noteReview() gives it, so a note without one still gets a row.
NotesListRow rowOf(const QXNoteBase& note, const BvString& layout) {
  return notesListRow(bvToUtf8(note.GetID()), noteKindWordOfClass(*note.isA()), bvToUtf8(layout),
                      noteReview(note));
}

}  // namespace

ReviewExchangeOutcome exportNotesList(BvDbDatabase& database, const std::string& path,
                                      const std::string& shownName) {
  std::vector<NotesListRow> rows;
  // A note that cannot be opened is left out, and the count in the outcome line covers just the
  // rows written.
  for (const LayoutNote& entry : notesOfDrawing(database))
    if (BvDbObjectPointer<QXNoteBase> note(entry.note, BvDb::kForRead); note)
      rows.push_back(rowOf(*note, entry.layout));
  const std::string text = notesListCsv(rows);
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed or
  // short write leaves an earlier list at that path as it was.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit())
    return {false,
            "cannot export the notes list " + shownName + ": " + file.errorString().toStdString()};
  return {true, "exported " + shownName + " (" + std::to_string(rows.size()) +
                    (rows.size() == 1 ? " note)" : " notes)")};
}

// Reading the notes list's rows from a drawing.
#include "NoteListRows.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvRxObject.h>
#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNoteText.h>

#include <array>
#include <string_view>
#include <utility>

namespace {

// The word of each note class, as the module's list and its filter name the kinds.
constexpr std::array<std::pair<std::wstring_view, std::string_view>, 11> kKindWords = {{
    {L"QXNoteLine", "line"},
    {L"QXNoteArrow", "arrow"},
    {L"QXNoteRect", "rectangle"},
    {L"QXNoteEllipse", "ellipse"},
    {L"QXNoteHandDrawLine", "freehand"},
    {L"QXNoteCloudLine", "cloud"},
    {L"QXNoteText", "text"},
    {L"QXNoteLeader", "leader"},
    {L"QXNotePictrue", "picture"},
    {L"QXNoteVoice", "voice"},
    {L"QXNoteVideo", "video"},
}};

// The classes of the note module as the running process registered them.
struct NoteClasses {
  const BvRxClass* base = bvrxFindBvRxClass(L"QXNoteBase");
  const BvRxClass* text = bvrxFindBvRxClass(L"QXNoteText");
  std::array<const BvRxClass*, kKindWords.size()> kinds{};

  NoteClasses() {
    for (std::size_t i = 0; i < kKindWords.size(); ++i)
      kinds[i] = bvrxFindBvRxClass(std::wstring(kKindWords[i].first).c_str());
  }

  [[nodiscard]] QString kindOf(const BvDbEntity& note) const {
    for (std::size_t i = 0; i < kinds.size(); ++i)
      if (note.isA() == kinds[i])
        return QString::fromLatin1(kKindWords[i].second.data(),
                                   static_cast<qsizetype>(kKindWords[i].second.size()));
    return QString::fromStdWString(note.isA()->name());
  }
};

QString layoutNameOf(const BvDbBlockTableRecord& block) {
  BvDbObjectPointer<BvDbLayout> layout(block.getLayoutId(), BvDb::kForRead);
  return layout ? QString::fromStdWString(layout->getName()) : QString();
}

// A note without review data shows as the module lists it: open, with no author or comments.
void fillReview(NoteListRow& row, const BvDbObject& note, const QString& noteText) {
  const NoteReview review = noteReview(note).value_or(NoteReview{});
  row.author = QString::fromStdWString(review.author);
  row.created = QString::fromStdString(review.created);
  row.status = QString::fromLatin1(noteReviewStatusWord(review.status));
  row.comments = static_cast<int>(review.comments.size());
  QString search = noteText;
  for (const NoteReviewComment& comment : review.comments)
    search += QLatin1Char('\n') + QString::fromStdWString(comment.text);
  if (!review.comments.empty())
    row.firstComment = QString::fromStdWString(review.comments.front().text);
  row.searchText = search.toCaseFolded();
}

NoteListRow rowOf(const QXNoteBase& note, const NoteClasses& classes, const QString& layout) {
  NoteListRow row;
  row.id = note.objectId();
  row.handle = note.handle();
  row.noteId = QString::fromStdWString(note.GetID());
  row.noteNumber = row.noteId.toLongLong();
  row.kind = classes.kindOf(note);
  row.layout = layout;
  const QString text = classes.text != nullptr && note.isKindOf(classes.text)
                           ? QString::fromStdWString(static_cast<const QXNoteText&>(note).GetText())
                           : QString();
  fillReview(row, note, text);
  return row;
}

}  // namespace

std::vector<NoteListRow> collectNoteListRows(BvDbDatabase& database) {
  std::vector<NoteListRow> rows;
  const NoteClasses classes;
  if (classes.base == nullptr)
    return rows;
  BvDbObjectPointer<BvDbBlockTable> blocks(database.blockTableId(), BvDb::kForRead);
  if (!blocks)
    return rows;
  for (const BvDbObjectId blockId : blocks->recordIds()) {
    BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
    if (!block || !block->isLayout())
      continue;
    const QString layout = layoutNameOf(*block);
    for (const BvDbObjectId entityId : block->entityIds()) {
      BvDbObjectPointer<BvDbEntity> entity(entityId, BvDb::kForRead);
      if (entity && entity->isKindOf(classes.base))
        rows.push_back(rowOf(static_cast<const QXNoteBase&>(*entity), classes, layout));
    }
  }
  return rows;
}

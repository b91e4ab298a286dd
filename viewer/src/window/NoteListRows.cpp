// Reading the notes list's rows from a drawing.
#include "NoteListRows.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvRxObject.h>
#include <bvad/BvUtf8.h>

#include <json/reader.h>
#include <json/value.h>

#include <array>
#include <string_view>
#include <utility>

namespace {

// The host reaches the note module only through its classes and what notes file: the note's
// fields as it files them, its review data as the extension data the module keeps it in (the
// "review" member of the data file, data-file-format.md).
constexpr const wchar_t* kReviewApplication = L"QXNoteReview";
constexpr const char* kIdField = "id";
constexpr const char* kTextField = "text";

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

QString fromUtf8(const Json::Value& value) {
  return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

// The note's own fields as it files them (its ID, and the text of a text or leader note).
Json::Value filedFields(const BvDbEntity& note) {
  Json::Value fields;
  BvDbDwgFiler filer(fields, BvDbDwgFiler::displayMapping());
  if (note.dwgOutFields(filer) != Bvad::eOk)
    return Json::Value();
  return fields;
}

// The review's members the list shows; a note without review data, or with data that is not a
// review, shows as the module lists it: open, with no author, time or comments.
void fillReview(NoteListRow& row, const BvDbObject& note, const QString& noteText) {
  row.status = QString::fromLatin1(kReviewStatusWords[0]);
  QString search = noteText;
  Json::Value review;
  const std::string text = note.xData(kReviewApplication);
  Json::Reader reader;
  if (!text.empty() && reader.parse(text, review, false) && review.isObject() &&
      review["comments"].isArray()) {
    row.author = fromUtf8(review["author"]);
    row.created = fromUtf8(review["created"]);
    if (const QString status = fromUtf8(review["status"]); !status.isEmpty())
      row.status = status;
    const Json::Value& comments = review["comments"];
    row.comments = static_cast<int>(comments.size());
    for (const Json::Value& comment : comments)
      search += QLatin1Char('\n') + fromUtf8(comment["text"]);
    if (!comments.empty())
      row.firstComment = fromUtf8(comments[0]["text"]);
  }
  row.searchText = search.toCaseFolded();
}

NoteListRow rowOf(const BvDbEntity& note, const NoteClasses& classes, const QString& layout) {
  const Json::Value fields = filedFields(note);
  NoteListRow row;
  row.id = note.objectId();
  row.handle = note.handle();
  row.noteId = fromUtf8(fields[kIdField]);
  row.noteNumber = row.noteId.toLongLong();
  row.kind = classes.kindOf(note);
  row.layout = layout;
  fillReview(row, note, fromUtf8(fields[kTextField]));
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
        rows.push_back(rowOf(*entity, classes, layout));
    }
  }
  return rows;
}

std::optional<NoteListRow> readNoteListRow(BvDbObjectId id) {
  const NoteClasses classes;
  BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
  if (classes.base == nullptr || !entity || !entity->isKindOf(classes.base))
    return std::nullopt;
  BvDbObjectPointer<BvDbBlockTableRecord> block(entity->blockId(), BvDb::kForRead);
  if (!block || !block->isLayout())
    return std::nullopt;
  return rowOf(*entity, classes, layoutNameOf(*block));
}

bool changesLayoutNames(const BvDbObject& object) { return object.isKindOf(BvDbLayout::desc()); }

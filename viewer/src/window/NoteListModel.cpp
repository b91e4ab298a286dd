// The notes list's table: sorting every row once per order, filtering the sorted rows.
#include "NoteListModel.h"

#include "NotesDockTexts.h"

#include <algorithm>

namespace {

// Compares two rows by a column: negative, zero or positive.
int compareBy(int column, const NoteListRow& a, const NoteListRow& b) {
  // Subtracting the numbers instead could overflow a long long or lose its upper half on the way
  // to int.
  const auto three = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (column) {
    // By number, note 9 comes before note 10; as text, "10" would come before "9".
    case NoteListModel::kId: return three(a.noteNumber, b.noteNumber);
    case NoteListModel::kKind: return a.kind.compare(b.kind);
    case NoteListModel::kLayout: return a.layout.compare(b.layout);
    case NoteListModel::kAuthor: return a.author.compare(b.author);
    // Compared as text, which is also the order of time for values written alike, such as
    // 2027-01-04T10:00:00Z.
    case NoteListModel::kCreated: return a.created.compare(b.created);
    case NoteListModel::kStatus: return a.status.compare(b.status);
    case NoteListModel::kComments: return three(a.comments, b.comments);
    default: return a.firstComment.compare(b.firstComment);
  }
}

}  // namespace

// Ordering has to come before filtering, because showFiltered walks ordered_. The reset makes
// views drop their selection and current row, and pointers got from shownRow no longer hold.
void NoteListModel::setRows(std::vector<NoteListRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  orderRows();
  showFiltered();
  endResetModel();
}

void NoteListModel::setFilter(NoteListFilter filter) {
  // An unchanged filter causes no reset, so the view keeps its selection.
  if (filter == filter_)
    return;
  beginResetModel();
  filter_ = std::move(filter);
  // The rows are the same, so ordered_ still holds and nothing is sorted again.
  showFiltered();
  endResetModel();
}

// The pointer leads into rows_ and holds until the next setRows. An invalid QModelIndex has row -1
// and so gives null.
const NoteListRow* NoteListModel::shownRow(int index) const {
  if (index < 0 || index >= static_cast<int>(shown_.size()))
    return nullptr;
  return &rows_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(index)])];
}

int NoteListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int NoteListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant NoteListModel::data(const QModelIndex& index, int role) const {
  const NoteListRow* row = shownRow(index.row());
  if (row == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
    return {};
  switch (index.column()) {
    case kId: return row->noteId;
    case kKind: return row->kind;
    case kLayout: return row->layout;
    case kAuthor: return row->author;
    case kCreated: return row->created;
    case kStatus: return row->status;
    case kComments: return row->comments;
    case kFirstComment: return row->firstComment;
    default: return {};
  }
}

QVariant NoteListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumnCount)
    return {};
  return QString::fromUtf8(notes_dock_texts::kColumns[static_cast<std::size_t>(section)]);
}

void NoteListModel::sort(int column, Qt::SortOrder order) {
  beginResetModel();
  sortColumn_ = column;
  sortOrder_ = order;
  orderRows();
  showFiltered();
  endResetModel();
}

// Ties keep the drawing's order, whichever way the column is sorted.
void NoteListModel::orderRows() {
  // Starting from 0, 1, 2 and so on each time makes ties follow rows_ and not the previous sort.
  ordered_.resize(rows_.size());
  for (std::size_t i = 0; i < ordered_.size(); ++i)
    ordered_[i] = static_cast<int>(i);
  const int sign = sortOrder_ == Qt::AscendingOrder ? 1 : -1;
  std::stable_sort(ordered_.begin(), ordered_.end(), [&](int a, int b) {
    // The sign turns the comparison round for descending order: a result of 1 becomes -1, which
    // puts a first. A tie stays 0 either way, so stable_sort leaves it alone; reversing a sorted
    // list would turn ties round too.
    return sign * compareBy(sortColumn_, rows_[static_cast<std::size_t>(a)],
                            rows_[static_cast<std::size_t>(b)]) <
           0;
  });
}

void NoteListModel::showFiltered() {
  // With ordered_ as 2, 0, 1 and a filter that refuses row 0, shown_ becomes 2, 1: the sorted
  // order is kept.
  shown_.clear();
  for (const int index : ordered_)
    if (filter_.matches(rows_[static_cast<std::size_t>(index)]))
      shown_.push_back(index);
}

// The table of the notes list: the rows of the current drawing's notes that the filter shows,
// in the order of the column the user sorted by.
#pragma once

#include "NoteListFilter.h"
#include "NoteListRows.h"

#include <QAbstractTableModel>

#include <vector>

class NoteListModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum Column { kId, kKind, kLayout, kAuthor, kCreated, kStatus, kComments, kFirstComment };
  static constexpr int kColumnCount = kFirstComment + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // The drawing's rows, shown through the filter and order the list has.
  void setRows(std::vector<NoteListRow> rows);
  [[nodiscard]] const std::vector<NoteListRow>& allRows() const { return rows_; }
  void setFilter(NoteListFilter filter);
  [[nodiscard]] const NoteListFilter& filter() const { return filter_; }
  // The row shown at index, or null.
  [[nodiscard]] const NoteListRow* shownRow(int index) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;
  void sort(int column, Qt::SortOrder order) override;

private:
  void orderRows();
  void showFiltered();

  std::vector<NoteListRow> rows_;
  // Indexes into rows_: every row in the sorted order, and those of them the filter shows.
  std::vector<int> ordered_;
  std::vector<int> shown_;
  NoteListFilter filter_;
  int sortColumn_ = kId;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

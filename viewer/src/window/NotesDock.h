// The Notes dock of the main window: the current drawing's notes in a sortable table, with
// filters by status, author, kind and layout and a search through comments and note texts; a
// double-clicked row asks the window to show its note; the status of the selected notes can be
// set, and a reply written to the current one, through the module's commands.
#pragma once

#include "NoteListModel.h"

#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>

#include <QDockWidget>

#include <functional>
#include <vector>

class BvDbDatabase;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class NotesDock : public QDockWidget {
  Q_OBJECT

public:
  // What the dock asks of the window: to show a note; to set the status of notes; to have a
  // reply to a note written; to have it follow the drawing (follow) now that it is shown.
  struct Actions {
    std::function<void(BvDbObjectId)> showNote;
    std::function<void(const std::vector<BvDbHandle>&, const QString& status)> setStatus;
    std::function<void(const BvDbHandle&)> reply;
    std::function<void()> shown;
  };

  NotesDock(Actions actions, QWidget* parent = nullptr);

  // Reads the rows again when the drawing, or its revision of changes, is not the one shown.
  void follow(BvDbDatabase* database, unsigned long revision);

  [[nodiscard]] NoteListModel& model() { return model_; }
  [[nodiscard]] QTableView* table() const { return table_; }
  [[nodiscard]] QComboBox* statusFilter() const { return statusFilter_; }
  [[nodiscard]] QComboBox* authorFilter() const { return authorFilter_; }
  [[nodiscard]] QComboBox* kindFilter() const { return kindFilter_; }
  [[nodiscard]] QComboBox* layoutFilter() const { return layoutFilter_; }
  [[nodiscard]] QLineEdit* search() const { return search_; }
  [[nodiscard]] QComboBox* newStatus() const { return newStatus_; }
  [[nodiscard]] QPushButton* setStatusButton() const { return setStatus_; }
  [[nodiscard]] QPushButton* replyButton() const { return reply_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void readRows(BvDbDatabase* database);
  void fillChoices();
  void filterChanged();
  void rowActivated(const QModelIndex& index);
  void setStatusOfSelection();
  void replyToCurrent();
  [[nodiscard]] std::vector<const NoteListRow*> selectedRows() const;
  void showCount();

  Actions actions_;
  NoteListModel model_;
  QComboBox* statusFilter_;
  QComboBox* authorFilter_;
  QComboBox* kindFilter_;
  QComboBox* layoutFilter_;
  QLineEdit* search_;
  QTableView* table_;
  QLabel* count_;
  QComboBox* newStatus_;
  QPushButton* setStatus_;
  QPushButton* reply_;
  const BvDbDatabase* shownDatabase_ = nullptr;
  unsigned long shownRevision_ = 0;
  bool filling_ = false;
};

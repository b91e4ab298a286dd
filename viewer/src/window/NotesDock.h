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
#include <memory>
#include <vector>

class BvDbDatabase;
class BvDbObject;
class DrawingWatcher;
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

  explicit NotesDock(Actions actions, QWidget* parent = nullptr);
  ~NotesDock() override;
  NotesDock(const NotesDock&) = delete;
  NotesDock& operator=(const NotesDock&) = delete;

  // Shows the notes of database: all read when it is not the one shown (or a layout of it
  // changed), else the rows of the notes that changed since read again.
  void follow(BvDbDatabase* database);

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
  void noteChanged(const BvDbDatabase* database, const BvDbObject* object);
  void readRows(BvDbDatabase* database);
  void updateChangedRows();
  void showRows(std::vector<NoteListRow> rows);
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
  // What changed in the shown drawing since its rows were read.
  std::vector<BvDbObjectId> changedNotes_;
  bool readAll_ = true;
  std::unique_ptr<DrawingWatcher> watcher_;
  bool filling_ = false;
};

// The Notes dock: its filters, its table and its review actions.
#include "NotesDock.h"

#include "DrawingWatcher.h"
#include "NotesDockTexts.h"

#include <bvad/BvDbObject.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <set>
#include <unordered_map>

namespace {

using namespace notes_dock_texts;

// The first item carries an empty string as its data, which NoteListFilter takes as any value.
// fillBox counts on this item staying at index 0.
QComboBox* filterBox(const char* name, const char* anyText) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromUtf8(name));
  box->addItem(QString::fromUtf8(anyText), QString());
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// Has no "any" item, unlike the filter boxes: what is chosen here is the status to be set.
QComboBox* statusBox(const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromUtf8(name));
  for (const char* status : kReviewStatusWords)
    box->addItem(QString::fromLatin1(status), QString::fromLatin1(status));
  return box;
}

// The box lists the values of the rows after its "any" item, sorted, and keeps the chosen one
// (also when no row has it any more, so that the filter stays what the user chose).
void fillBox(QComboBox& box, std::set<QString> values) {
  const QString chosen = box.currentData().toString();
  if (!chosen.isEmpty())
    values.insert(chosen);
  // An empty value would carry the same data as the "any" item. Rows without an author, for
  // instance, therefore show only while any author is taken.
  values.erase(QString());
  // Removing items moves the box's current index and signals it, which is why fillChoices sets
  // filling_ around these calls.
  while (box.count() > 1)
    box.removeItem(1);
  for (const QString& value : values)
    box.addItem(value, value);
  // With "B" chosen and the rows holding "A" and "C", the box lists any, A, B, C and index 2 is
  // chosen again. Should nothing be found, -1 becomes 0, the "any" item.
  box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

}  // namespace

NotesDock::NotesDock(Actions actions, QWidget* parent)
    : QDockWidget(QString::fromUtf8(kTitle), parent), actions_(std::move(actions)),
      statusFilter_(filterBox("statusFilter", kAnyStatus)),
      authorFilter_(filterBox("authorFilter", kAnyAuthor)),
      kindFilter_(filterBox("kindFilter", kAnyKind)),
      layoutFilter_(filterBox("layoutFilter", kAnyLayout)), search_(new QLineEdit),
      table_(new QTableView), count_(new QLabel), newStatus_(statusBox("newStatus")),
      setStatus_(new QPushButton(QString::fromUtf8(kSetStatus))),
      reply_(new QPushButton(QString::fromUtf8(kReply))) {
  setObjectName(QStringLiteral("notesDock"));
  // The statuses are fixed, so this box is filled once and fillChoices leaves it alone. The
  // filters are connected further down, so filling it does not run filterChanged.
  for (const char* status : kReviewStatusWords)
    statusFilter_->addItem(QString::fromLatin1(status), QString::fromLatin1(status));
  search_->setObjectName(QStringLiteral("notesSearch"));
  search_->setPlaceholderText(QString::fromUtf8(kSearch));
  search_->setClearButtonEnabled(true);
  table_->setObjectName(QStringLiteral("notesTable"));
  table_->setModel(&model_);
  table_->setSortingEnabled(true);
  // Turning sorting on sorts at once by whatever the header indicates; this call then settles on
  // the ID, ascending.
  table_->sortByColumn(NoteListModel::kId, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for a whole time; the table's rows are not measured, which 10 000 notes would
  // make slow.
  table_->horizontalHeader()->resizeSection(
      NoteListModel::kCreated,
      table_->fontMetrics().horizontalAdvance(QStringLiteral("2027-01-04T10:00:00Z")) + 16);
  table_->setWordWrap(false);
  count_->setObjectName(QStringLiteral("notesCount"));
  setStatus_->setObjectName(QStringLiteral("setStatusButton"));
  reply_->setObjectName(QStringLiteral("replyButton"));

  auto* filters = new QHBoxLayout;
  for (QComboBox* box : {statusFilter_, authorFilter_, kindFilter_, layoutFilter_})
    filters->addWidget(box);
  filters->addWidget(search_, 1);
  auto* review = new QHBoxLayout;
  review->addWidget(count_, 1);
  review->addWidget(newStatus_);
  review->addWidget(setStatus_);
  review->addWidget(reply_);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(filters);
  layout->addWidget(table_, 1);
  layout->addLayout(review);
  setWidget(content);

  for (QComboBox* box : {statusFilter_, authorFilter_, kindFilter_, layoutFilter_})
    connect(box, &QComboBox::currentIndexChanged, this, &NotesDock::filterChanged);
  connect(search_, &QLineEdit::textChanged, this, &NotesDock::filterChanged);
  connect(table_, &QTableView::doubleClicked, this, &NotesDock::rowActivated);
  connect(setStatus_, &QPushButton::clicked, this, &NotesDock::setStatusOfSelection);
  connect(reply_, &QPushButton::clicked, this, &NotesDock::replyToCurrent);
  showCount();
  // Made last, when everything its callback uses exists. The general callback stays empty because
  // the dock needs to know which object changed.
  watcher_ = std::make_unique<DrawingWatcher>(
      nullptr, [this](const BvDbDatabase* database, const BvDbObject* object) {
        noteChanged(database, object);
      });
}

// Defined here because deleting watcher_ needs the complete DrawingWatcher type.
NotesDock::~NotesDock() = default;

// Qt also sends this event when a minimized window is restored, so the callback can run many
// times. The dock reads no rows here; only follow() does that.
void NotesDock::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  if (actions_.shown)
    actions_.shown();
}

// Runs in the middle of the drawing's change, so it only notes what to read; follow() does the
// reading later. Other drawings are ignored, because follow() reads everything when it is given
// another database.
void NotesDock::noteChanged(const BvDbDatabase* database, const BvDbObject* object) {
  if (database != shownDatabase_ || readAll_)
    return;
  changedNotes_.push_back(object != nullptr ? object->objectId() : BvDbObjectId());
  // Past as many changes as there are rows, reading them all costs no more.
  if (object == nullptr || changesLayoutNames(*object) ||
      changedNotes_.size() > model_.allRows().size()) {
    readAll_ = true;
    changedNotes_.clear();
  }
}

// Brings the table up to date with the least work: a full read for another drawing or when one was
// asked for, the changed rows alone when there are some, otherwise nothing. A closing drawing sets
// readAll_, so a new database at the same address is still read in full.
void NotesDock::follow(BvDbDatabase* database) {
  if (database != shownDatabase_ || readAll_) {
    shownDatabase_ = database;
    // Reset before reading, so that a change reported during the read is kept for the next call.
    readAll_ = false;
    changedNotes_.clear();
    return readRows(database);
  }
  if (!changedNotes_.empty())
    updateChangedRows();
}

void NotesDock::readRows(BvDbDatabase* database) {
  showRows(database != nullptr ? collectNoteListRows(*database) : std::vector<NoteListRow>());
}

// Each changed note's row is read again (and dropped when the note is gone, added when it is
// new); the other rows stay as they were read.
void NotesDock::updateChangedRows() {
  // Works on a copy: showRows still needs the model's old rows to find out what was selected.
  std::vector<NoteListRow> rows = model_.allRows();
  std::unordered_map<BvDbObjectId, std::size_t> positions;
  for (std::size_t i = 0; i < rows.size(); ++i)
    positions.emplace(rows[i].id, i);
  // Sized before new rows are appended, so an index past its end means a new row.
  std::vector<bool> gone(rows.size(), false);
  // A note changed many times is read once; unique removes only neighbors, hence the sort.
  std::sort(changedNotes_.begin(), changedNotes_.end());
  changedNotes_.erase(std::unique(changedNotes_.begin(), changedNotes_.end()), changedNotes_.end());
  for (const BvDbObjectId id : changedNotes_) {
    std::optional<NoteListRow> row = readNoteListRow(id);
    const auto known = positions.find(id);
    if (known == positions.end()) {
      // An unknown object without a row is no note of a layout, or was added and erased since the
      // last read; it is passed over.
      if (row)
        rows.push_back(std::move(*row));
    } else if (row) {
      rows[known->second] = std::move(*row);
    } else {
      // Only marked, because removing the row now would shift the indexes held in positions.
      gone[known->second] = true;
    }
  }
  changedNotes_.clear();
  std::vector<NoteListRow> kept;
  kept.reserve(rows.size());
  // With rows 0, 1, 2 known, row 1 gone and a new one at 3, gone is false, true, false and rows 0,
  // 2 and 3 are kept.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (i >= gone.size() || !gone[i])
      kept.push_back(std::move(rows[i]));
  showRows(std::move(kept));
}

// The selection and current row stay on the same notes across the new rows.
void NotesDock::showRows(std::vector<NoteListRow> rows) {
  // Collected as IDs before setRows, which clears the view's selection and leaves the row pointers
  // without their rows.
  std::vector<BvDbObjectId> selected;
  for (const NoteListRow* row : selectedRows())
    selected.push_back(row->id);
  const NoteListRow* current = model_.shownRow(table_->currentIndex().row());
  const BvDbObjectId currentId = current != nullptr ? current->id : BvDbObjectId();
  model_.setRows(std::move(rows));
  // Comes before the selection is restored, as it ends in filterChanged, which can reset the model
  // once more.
  fillChoices();
  QItemSelection selection;
  for (int i = 0; i < model_.rowCount(); ++i) {
    const BvDbObjectId id = model_.shownRow(i)->id;
    if (std::find(selected.begin(), selected.end(), id) != selected.end())
      selection.select(model_.index(i, 0), model_.index(i, NoteListModel::kColumnCount - 1));
    // NoUpdate moves the current row without touching the selection, which is set in one go after
    // the loop. With no current row before, currentId is null and none is set.
    if (id == currentId && !currentId.isNull())
      table_->selectionModel()->setCurrentIndex(model_.index(i, 0), QItemSelectionModel::NoUpdate);
  }
  table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  showCount();
}

void NotesDock::fillChoices() {
  std::set<QString> authors;
  std::set<QString> kinds;
  std::set<QString> layouts;
  // The choices come from all rows, not the shown ones; otherwise choosing one author would remove
  // the others from the box.
  for (const NoteListRow& row : model_.allRows()) {
    authors.insert(row.author);
    kinds.insert(row.kind);
    layouts.insert(row.layout);
  }
  // Each box signals while it is refilled. The flag holds filterChanged back until all three are
  // complete, and it then runs once.
  filling_ = true;
  fillBox(*authorFilter_, std::move(authors));
  fillBox(*kindFilter_, std::move(kinds));
  fillBox(*layoutFilter_, std::move(layouts));
  filling_ = false;
  filterChanged();
}

void NotesDock::filterChanged() {
  if (filling_)
    return;
  // The values fill NoteListFilter in the order of its fields: status, author, kind, layout, text.
  // All are strings, so a swapped pair would still compile. The searched text is case folded
  // because the rows' search text is.
  model_.setFilter({statusFilter_->currentData().toString(),
                    authorFilter_->currentData().toString(), kindFilter_->currentData().toString(),
                    layoutFilter_->currentData().toString(), search_->text().toCaseFolded()});
  showCount();
}

void NotesDock::rowActivated(const QModelIndex& index) {
  if (const NoteListRow* row = model_.shownRow(index.row()); row != nullptr && actions_.showNote)
    actions_.showNote(row->id);
}

// Passes the handles of all selected notes in one call, and makes no call when none is selected.
// Handles are copied out because the row pointers hold only until the rows are replaced.
void NotesDock::setStatusOfSelection() {
  std::vector<BvDbHandle> notes;
  for (const NoteListRow* row : selectedRows())
    notes.push_back(row->handle);
  if (!notes.empty() && actions_.setStatus)
    actions_.setStatus(notes, newStatus_->currentData().toString());
}

// Answers the current row alone, even when several rows are selected.
void NotesDock::replyToCurrent() {
  if (const NoteListRow* row = model_.shownRow(table_->currentIndex().row());
      row != nullptr && actions_.reply)
    actions_.reply(row->handle);
}

// The pointers lead into the model's rows, so they are to be used up before the next setRows. Only
// shown rows can be among them.
std::vector<const NoteListRow*> NotesDock::selectedRows() const {
  std::vector<const NoteListRow*> rows;
  if (table_->selectionModel() == nullptr)
    return rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows())
    if (const NoteListRow* row = model_.shownRow(index.row()); row != nullptr)
      rows.push_back(row);
  return rows;
}

void NotesDock::showCount() {
  // The first arg fills the lower numbered place of the text with the rows shown, the second the
  // next with all rows, such as 3 and 10.
  count_->setText(QString::fromUtf8(kShownCount)
                      .arg(model_.rowCount())
                      .arg(static_cast<int>(model_.allRows().size())));
}

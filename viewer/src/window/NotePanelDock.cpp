// The note property panel's dock: its rows, and the values both ways.
#include "NotePanelDock.h"

#include "ColorIndexPicker.h"
#include "WindowTexts.h"

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/QxNotePropertyPanel.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>

#include <memory>

namespace {

constexpr double kLargestLineWeight = 1000.0;
constexpr int kLineWeightDecimals = 2;

// The names of the working drawing's linetypes, in table order.
QStringList drawingLinetypes() {
  QStringList names;
  // Without a working drawing the list is empty; showValues still adds the panel's own linetype to
  // the box.
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return names;
  BvDbObjectPointer<BvDbLinetypeTable> table(database->linetypeTableId(), BvDb::kForRead);
  std::unique_ptr<BvDbSymbolTableIterator> records;
  if (!table || table->newIterator(records) != Bvad::eOk)
    return names;
  for (; !records->done(); records->step()) {
    BvDbSymbolTableRecord* record = nullptr;
    // A record that cannot be opened is left out; the loop header still steps past it.
    if (records->getRecord(record, BvDb::kForRead) != Bvad::eOk)
      continue;
    names << QString::fromStdWString(record->getName());
    // getRecord hands over a raw pointer, so the record is closed by hand, while the table is
    // closed by its BvDbObjectPointer.
    static_cast<void>(record->close());
  }
  return names;
}

}  // namespace

// The fields are made without a parent; adding them to the form hands them to body, which the dock
// owns through setWidget. The order matters: fields are set up first, then connected, and the
// panel's values are fetched last.
NotePanelDock::NotePanelDock(CQxNotePropertyPanel& panel, QWidget* parent)
    : QDockWidget(QString::fromUtf8(window_texts::kNotePanelTitle), parent), panel_(panel),
      form_(nullptr), linetype_(new QComboBox), lineWeight_(new QDoubleSpinBox),
      color_(new ColorIndexPicker), background_(new QCheckBox),
      backgroundColor_(new ColorIndexPicker), textColor_(new ColorIndexPicker) {
  setObjectName(QStringLiteral("notePanelDock"));
  // The module shows and hides it; the user cannot close it meanwhile.
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  auto* body = new QWidget;
  form_ = new QFormLayout(body);
  form_->addRow(QString::fromUtf8(window_texts::kLinetype), linetype_);
  form_->addRow(QString::fromUtf8(window_texts::kLineWeight), lineWeight_);
  form_->addRow(QString::fromUtf8(window_texts::kColor), color_);
  form_->addRow(QString::fromUtf8(window_texts::kBackground), background_);
  form_->addRow(QString::fromUtf8(window_texts::kBackgroundColor), backgroundColor_);
  form_->addRow(QString::fromUtf8(window_texts::kTextColor), textColor_);
  // As wide as the form with every row, so that rows shown later are never cut off.
  body->setMinimumWidth(body->sizeHint().width());
  setWidget(body);
  // Set before valueChanged is connected, so that a value adjusted to the range is not sent to the
  // panel.
  lineWeight_->setRange(0.0, kLargestLineWeight);
  // The spin box rounds what it is given: a weight of 0.254 shows as 0.25. The panel keeps 0.254
  // until the user changes the field, as showValues blocks the signal.
  lineWeight_->setDecimals(kLineWeightDecimals);

  // The panel refuses what it cannot take; the field then shows the panel's value again.
  connect(linetype_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
    // Putting the old value back does not call this again, because showValues blocks the box's
    // signals.
    if (!panel_.SetLinetypeName(name.toStdWString()))
      showValues();
  });
  connect(lineWeight_, &QDoubleSpinBox::valueChanged, this, [this](double weight) {
    if (!panel_.SetLineWeight(weight))
      showValues();
  });
  connect(color_, &ColorIndexPicker::colorIndexChosen, this,
          [this](int index) { static_cast<void>(panel_.SetColorIndex(index)); });
  connect(background_, &QCheckBox::toggled, this,
          [this](bool on) { panel_.SetDrawBackground(on); });
  connect(backgroundColor_, &ColorIndexPicker::colorIndexChosen, this,
          [this](int index) { static_cast<void>(panel_.SetBackgroundColorIndex(index)); });
  connect(textColor_, &ColorIndexPicker::colorIndexChosen, this,
          [this](int index) { static_cast<void>(panel_.SetTextColorIndex(index)); });

  // The listener captures this, so its number is kept for the destructor to remove it. New values
  // only refresh the fields, while showing the panel also reads the linetypes and chooses the rows
  // again.
  listener_ = panel_.AddChangeListener([this](const CQxNotePropertyPanel&, auto change) {
    switch (change) {
      case CQxNotePropertyPanel::Change::Values: showValues(); break;
      case CQxNotePropertyPanel::Change::Shown: panelShown(); break;
      case CQxNotePropertyPanel::Change::Hidden: hide(); break;
    }
  });
  showValues();
  setVisible(panel_.IsShown());
  panel_.SetEditsSelection(true);
}

// Undoes the constructor's last steps. The panel outlives the dock, so a listener left in it would
// call into a destroyed object.
NotePanelDock::~NotePanelDock() {
  panel_.SetEditsSelection(false);
  panel_.RemoveChangeListener(listener_);
}

// A widget that is not in the form has no label and counts as not shown. isVisibleTo asks whether
// the label would be visible if the dock were, so the answer also holds while the dock itself is
// hidden.
bool NotePanelDock::rowShown(QWidget* field) const {
  return form_->labelForField(field) != nullptr && form_->labelForField(field)->isVisibleTo(this);
}

// The rows of the asked categories, the linetypes of the drawing the note goes into.
void NotePanelDock::panelShown() {
  // Has to come before showValues, which chooses the panel's linetype in the new list; clearing
  // the box loses the old choice.
  fillLinetypes();
  const int categories = panel_.GetCategories();
  const auto showRow = [&](QWidget* field, int category) {
    // Categories are bits of one number: if only the bits of the linetype and the color are set,
    // those two rows show and the others are hidden. The label goes with its field.
    form_->setRowVisible(field, (categories & category) != 0);
  };
  showRow(linetype_, CQxNotePropertyPanel::kLinetype);
  showRow(lineWeight_, CQxNotePropertyPanel::kLineWeight);
  showRow(color_, CQxNotePropertyPanel::kColor);
  showRow(background_, CQxNotePropertyPanel::kBackground);
  // The check box and the color of the background share one category, so they come and go
  // together.
  showRow(backgroundColor_, CQxNotePropertyPanel::kBackground);
  showRow(textColor_, CQxNotePropertyPanel::kTextColor);
  showValues();
  show();
  // Brings the dock to the front when it shares its place with other docks as tabs.
  raise();
}

void NotePanelDock::fillLinetypes() {
  // Clearing and filling the box changes its current text; without the blocker the first linetype
  // of the drawing would be sent to the panel as the user's choice.
  const QSignalBlocker blocker(linetype_);
  linetype_->clear();
  linetype_->addItems(drawingLinetypes());
}

// The fields show the panel's values without sending them back.
void NotePanelDock::showValues() {
  // These three widgets also signal when code sets them, and the constructor's connections would
  // write each value into the panel.
  const QSignalBlocker linetypeBlocker(linetype_);
  const QSignalBlocker weightBlocker(lineWeight_);
  const QSignalBlocker backgroundBlocker(background_);
  const QString linetype = QString::fromStdWString(panel_.GetLinetypeName());
  // setCurrentText does nothing for a text missing from a box that cannot be edited, so the
  // panel's linetype is added first. The search minds letter case: a name that differs only in
  // case is added as another entry.
  if (linetype_->findText(linetype) < 0)
    linetype_->addItem(linetype);
  linetype_->setCurrentText(linetype);
  lineWeight_->setValue(panel_.GetLineWeight());
  color_->setColorIndex(panel_.GetColorIndex());
  background_->setChecked(panel_.IsDrawBackground());
  backgroundColor_->setColorIndex(panel_.GetBackgroundColorIndex());
  textColor_->setColorIndex(panel_.GetTextColorIndex());
}

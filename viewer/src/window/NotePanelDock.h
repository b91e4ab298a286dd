// The note property panel as a dock of the main window: shown while the module shows the panel,
// with the rows of the categories it asks for; what the user changes goes into the panel,
// where the module reads it.
#pragma once

#include <QDockWidget>

class CQxNotePropertyPanel;
class ColorIndexPicker;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;

class NotePanelDock : public QDockWidget {
  Q_OBJECT

public:
  // Follows panel, which outlives the dock.
  explicit NotePanelDock(CQxNotePropertyPanel& panel, QWidget* parent = nullptr);
  ~NotePanelDock() override;
  NotePanelDock(const NotePanelDock&) = delete;
  NotePanelDock& operator=(const NotePanelDock&) = delete;

  [[nodiscard]] QComboBox* linetype() const { return linetype_; }
  [[nodiscard]] QDoubleSpinBox* lineWeight() const { return lineWeight_; }
  [[nodiscard]] ColorIndexPicker* color() const { return color_; }
  [[nodiscard]] QCheckBox* background() const { return background_; }
  [[nodiscard]] ColorIndexPicker* backgroundColor() const { return backgroundColor_; }
  [[nodiscard]] ColorIndexPicker* textColor() const { return textColor_; }
  // Whether the row of a field is shown (its category was asked for).
  [[nodiscard]] bool rowShown(QWidget* field) const;

private:
  void panelShown();
  void showValues();
  void fillLinetypes();

  CQxNotePropertyPanel& panel_;
  int listener_;
  QFormLayout* form_;
  QComboBox* linetype_;
  QDoubleSpinBox* lineWeight_;
  ColorIndexPicker* color_;
  QCheckBox* background_;
  ColorIndexPicker* backgroundColor_;
  ColorIndexPicker* textColor_;
};

// A colour chosen from the host's colour index palette: a button showing the colour and its
// index, which opens a grid of the palette's colours.
#pragma once

#include <QToolButton>

class QFrame;

class ColorIndexPicker : public QToolButton {
  Q_OBJECT

public:
  explicit ColorIndexPicker(QWidget* parent = nullptr);

  [[nodiscard]] int colorIndex() const { return colorIndex_; }
  // Shows the index without telling anyone.
  void setColorIndex(int colorIndex);

  // The palette grid while it is open (for tests); null otherwise.
  [[nodiscard]] QFrame* grid() const { return grid_; }
  // The grid's swatch of an index, 1 to 255.
  [[nodiscard]] QToolButton* swatch(int colorIndex) const;

signals:
  // The user chose an index in the grid.
  void colorIndexChosen(int colorIndex);

private:
  void openGrid();
  [[nodiscard]] QPoint gridPosition(const QSize& gridSize) const;
  void choose(int colorIndex);

  int colorIndex_ = 0;
  QFrame* grid_ = nullptr;
};

// The layouts of the current drawing as tabs under the canvas: Model, then each paper layout in
// tab order. Choosing a tab runs MODEL or LAYOUT at the command prompt.
#pragma once

#include <QTabBar>

class LayoutTabs : public QTabBar {
  Q_OBJECT

public:
  explicit LayoutTabs(QWidget* parent = nullptr);

  // Shows the layouts of the current drawing with the current one chosen.
  void refresh();

private:
  void chosen(int index);
};

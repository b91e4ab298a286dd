// The View menu and its dark background switch.
#include "ViewMenu.h"

#include "CanvasBackground.h"
#include "DrawingCanvas.h"
#include "WindowTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the View menu with a checkable action whose state mirrors the canvas's model background;
// each toggle changes the canvas and stores the choice.
void AddViewMenu(QMenuBar& menuBar, DrawingCanvas& canvas) {
  QMenu* view = menuBar.addMenu(QString::fromUtf8(window_texts::kViewMenu));
  view->setObjectName(QStringLiteral("viewMenu"));
  QAction* dark = view->addAction(QString::fromUtf8(window_texts::kDarkBackground));
  dark->setObjectName(QStringLiteral("darkBackgroundAction"));
  dark->setCheckable(true);
  // Set before the signal is connected, so that showing the initial state does not write the
  // setting.
  dark->setChecked(canvas.modelBackground() == BvGiBackground::kDark);
  QObject::connect(dark, &QAction::toggled, &canvas, [&canvas](bool checked) {
    const BvGiBackground background = checked ? BvGiBackground::kDark : BvGiBackground::kLight;
    canvas.setModelBackground(background);
    SaveCanvasBackgroundSetting(background);
  });
}

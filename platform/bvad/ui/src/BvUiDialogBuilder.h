// Turns a dialog template into the widgets of a dialog window.
#pragma once

#include <bvad/BvUiResource.h>

#include <functional>
#include <map>

class QDialog;
class QWidget;

struct BvUiBuiltControls {
  std::map<int, QWidget*> byId;  // items that have a control id
  QWidget* firstTabStop = nullptr;
  QWidget* firstEdit = nullptr;
  int editableBoxes = 0;  // edit boxes that are not read-only
};

// What the controls report to their dialog, each with the control id.
struct BvUiControlEvents {
  std::function<void(int)> onButton;
  // A list view's item became selected.
  std::function<void(int, int)> onListSelect;
  // A list view was double-clicked on an item, or on empty space (-1).
  std::function<void(int, int)> onListDoubleClick;
  // A media player has a new play state.
  std::function<void(int, int)> onPlayState;
};

// Builds the items of the template into window, sized from the template font's dialog units.
BvUiBuiltControls bvuiBuildDialog(const BvUiDialogTemplate& dialogTemplate, QDialog& window,
                                  const BvUiControlEvents& events);

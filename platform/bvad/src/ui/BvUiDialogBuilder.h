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
};

// Builds the items of the template into window, sized from the template font's dialog units.
// Each button press is reported with its control id.
BvUiBuiltControls bvuiBuildDialog(const BvUiDialogTemplate& dialogTemplate, QDialog& window,
                                  const std::function<void(int)>& onButton);

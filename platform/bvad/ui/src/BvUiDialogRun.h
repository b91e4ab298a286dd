// One modal run of a dialog: its window, controls and result, from the template to the end.
#pragma once

#include <bvad/BvUiDialog.h>
#include <bvad/BvUiResource.h>

#include "BvUiDialogBuilder.h"
#include "BvUiDialogWindow.h"

#include <map>
#include <memory>

class BvUiDialogRun {
public:
  BvUiDialogRun(CKpUiBaseDialog& dialog, const BvUiDialogTemplate& dialogTemplate, QWidget* parent);
  ~BvUiDialogRun();
  BvUiDialogRun(const BvUiDialogRun&) = delete;
  BvUiDialogRun& operator=(const BvUiDialogRun&) = delete;

  // Initialises the dialog, runs its modal loop (driven by the automation source when one is
  // installed) and gives the result.
  [[nodiscard]] int run();
  void end(int result);
  [[nodiscard]] bool ended() const { return ended_; }

  [[nodiscard]] UINT templateId() const { return templateId_; }
  [[nodiscard]] BvUiDialogWindow& window() { return *window_; }
  [[nodiscard]] QWidget* control(int controlId) const;
  [[nodiscard]] CBvUiWnd* item(int controlId) const;
  [[nodiscard]] QWidget* firstEdit() const { return controls_.firstEdit; }
  // One edit box a person can type into, and nothing else to type into: a text dialog.
  [[nodiscard]] bool asksForOneText() const { return controls_.editableBoxes == 1; }
  [[nodiscard]] bool hasCloseBox() const { return hasCloseBox_; }
  [[nodiscard]] bool resizable() const { return resizable_; }

  // Escape and the Cancel command, the close box and Alt+F4, button presses.
  void onCancelRequest();
  void onCloseRequest();
  void onCommand(int controlId);
  void onMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam);
  void onSize(int width, int height);
  void onListDoubleClick(int controlId, int item);
  // Whether the dialog swallows the key before any control of its window sees it.
  [[nodiscard]] bool preTranslateKey(BvUiKey key);

  // A transcript line about this dialog: "[dialog ID] TEXT".
  void report(const QString& text) const;

private:
  CKpUiBaseDialog& dialog_;
  UINT templateId_;
  QString caption_;
  bool hasCloseBox_;
  bool resizable_;
  std::unique_ptr<BvUiDialogWindow> window_;
  BvUiBuiltControls controls_;
  std::map<int, std::unique_ptr<CBvUiWnd>> items_;
  bool ended_ = false;
  bool inLoop_ = false;
  int result_ = IDCANCEL;
};

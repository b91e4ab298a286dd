// Feeds the automation source's actions to a running dialog, one per pass of its modal loop.
#pragma once

#include <bvad/BvUiAutomation.h>

#include <QObject>

class BvUiDialogRun;
class QListWidget;
class QString;

class BvUiDialogActionPump {
public:
  // Schedules the first action; timers die with the pump.
  BvUiDialogActionPump(BvUiDialogRun& run, BvUiAutomation& automation);

private:
  void scheduleNext();
  void runNext();
  void perform(const BvUiDialogAction& action);
  void closeWithoutActions();
  void pressButton(int controlId);
  void replaceText(int controlId, const std::string& utf8);
  void sendKey(BvUiKey key);
  void saveShot(const std::string& file);
  void selectItem(int controlId, int index);
  void doubleClickItem(int controlId, int index);
  void resize(int width, int height);
  void reportState();
  void controlPlayer(BvUiDialogActionKind kind);
  void reportError(const QString& text);
  [[nodiscard]] QListWidget* listControl(int controlId);

  BvUiDialogRun& run_;
  BvUiAutomation& automation_;
  QObject timerContext_;
};

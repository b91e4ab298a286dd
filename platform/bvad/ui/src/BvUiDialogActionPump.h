// Feeds the automation source's actions to a running dialog, one per pass of its modal loop.
#pragma once

#include <bvad/BvUiAutomation.h>

#include <QObject>

#include <chrono>
#include <optional>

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
  [[nodiscard]] bool waitingForEndOfMedia();
  void reportError(const QString& text);
  [[nodiscard]] QListWidget* listControl(int controlId);

  BvUiDialogRun& run_;
  BvUiAutomation& automation_;
  QObject timerContext_;
  // Set by "end": until then, or until the player reported the end, no further action runs.
  std::optional<std::chrono::steady_clock::time_point> endOfMediaDeadline_;
};

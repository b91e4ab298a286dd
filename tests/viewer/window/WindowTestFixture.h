// The real main window on the offscreen platform, its command line running, driven in steps
// with Qt Test's mouse and key events.
#pragma once

#include "window/ViewerMainWindow.h"

#include <bvad/BvDbHandle.h>
#include <bvad/BvGePoint3d.h>

#include <gtest/gtest.h>

#include <TemporaryFolder.h>

#include <QImage>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BvDbDatabase;
class BvDbEntity;

class WindowTest : public ::testing::Test {
protected:
  using Step = std::function<void()>;

  // The note classes and the test jig commands, for every test of the program.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // A window with a new drawing.
  void SetUp() override;
  void TearDown() override;

  // Runs the window's command line. Each step runs once the editor waits for input with
  // nothing queued (also inside a modal dialog that a step opened); after the last one the
  // editor's input ends, as when the window closes, which ends the command line.
  void run(const std::vector<Step>& steps);
  // Called by a step: the next step waits until condition holds instead (a dialog has opened).
  void holdUntil(std::function<bool()> condition);
  // Called by a step that closed a dialog: the next step waits until the dialog's own event
  // loop has returned, and with it whatever the dialog was opened for.
  void holdUntilModalLoopEnds();

  // The canvas pixel that shows a world point, and back.
  QPoint pixelOf(const BvGePoint3d& world) const;
  BvGePoint3d worldAt(const QPoint& pixel) const;
  // World tolerance of one pixel.
  double pixel() const;

  // Types text into the command line and presses Enter.
  void typeLine(const std::string& text) const;
  // A left click (press and release) at a world point.
  void click(const BvGePoint3d& world) const;

  static BvDbDatabase& database();
  // Handles of the entities in the current space, in drawing order.
  static std::vector<BvDbHandle> entityHandles();
  static std::vector<BvDbHandle> pickfirstHandles();

public:
  // Appends an entity to the current space (and closes it) and answers its handle.
  static BvDbHandle addEntity(std::unique_ptr<BvDbEntity> entity);

protected:
  // Appends a line to the current space and answers its handle.
  static BvDbHandle addLine(const BvGePoint3d& start, const BvGePoint3d& end);

  // What the screen shows of the canvas once the pending repaints are done: only the parts a
  // repaint covered are new there, unlike a grab of the widget, which paints it all afresh.
  QImage shownCanvas() const;

  // Saves a picture of the widget into the screenshot folder and answers its path.
  static std::string saveShot(QWidget& widget, const std::string& name);

  // The host settings of the test, where the window reads and keeps its choices.
  TemporaryFolder settingsFolder_;
  std::unique_ptr<ViewerMainWindow> window_;

private:
  std::function<bool()> holdUntil_;
};

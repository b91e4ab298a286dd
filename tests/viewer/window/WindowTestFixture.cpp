// The window test fixture.
#include "WindowTestFixture.h"

#include "FileCommands.h"
#include "FixtureDocumentLock.h"
#include "TestCommands.h"
#include "window/CommandLineWidget.h"
#include "window/DrawingCanvas.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdView.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvRxDynamicLinker.h>

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <filesystem>

namespace {
// A test that waits longer than this for its steps has hung.
constexpr int kLongestRunMs = 30000;
}  // namespace

void WindowTest::SetUpTestSuite() {
  std::string error;
  // A failed assertion returns from here at once, so no commands are registered without the
  // module.
  ASSERT_TRUE(bvrxDynamicLinker()->loadModule(QXN_NOTE_MODULE, error)) << error;
  registerTestCommands();
  addFileCommands();
}

void WindowTest::TearDownTestSuite() {
  removeTestCommands();
  bvrxDynamicLinker()->unloadAll();
}

void WindowTest::SetUp() {
  // Selected before the window is built, since the window reads its choices from it.
  BvHostSettings::instance().useFile((settingsFolder_.path() / "bvviewer.ini").string());
  bvedClearInput();
  window_ = std::make_unique<ViewerMainWindow>();
  window_->resize(900, 700);
  ASSERT_EQ(bvDocManagerPtr()->newDocument(), Bvad::eOk);
}

void WindowTest::TearDown() {
  BvApDocManager* documents = bvDocManagerPtr();
  // Asks for the current document afresh on each pass, as closing one changes which is current;
  // the window outlives them all.
  while (documents->curDocument() != nullptr)
    static_cast<void>(documents->closeDocument(documents->curDocument()));
  window_.reset();
  // The view is reached through a global accessor, so a coordinate system set by one test would
  // otherwise carry over into the next.
  BvEdView::current().setUcs({}, 0.0);
}

// Blocks in runCommandLine while a zero-interval timer feeds the steps from the event loop, at
// most one per tick. With two steps, next goes from 0 to 1 to 2, and the following ready tick ends
// the input, which lets the call return.
void WindowTest::run(const std::vector<Step>& steps) {
  std::size_t next = 0;
  QTimer pump;
  pump.setInterval(0);
  QObject::connect(&pump, &QTimer::timeout, [&] {
    // A held step goes on once its condition holds: a dialog opened by a click's press may
    // leave the release queued for the prompt after it.
    if (holdUntil_ ? !holdUntil_() : bvedHasQueuedInput())
      return;
    // Cleared before the step is called, so that a condition the step sets survives for its
    // successor.
    holdUntil_ = nullptr;
    // The input ends as closing the window ends it, without the question about changes.
    if (next == steps.size()) {
      pump.stop();
      bvedEndInput();
      return;
    }
    // The count advances before the call, so a watchdog report of 1 can mean that the first step
    // began and never came back.
    steps[next++]();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Ending the input makes a hang a failure of this test alone, instead of blocking the whole
  // program.
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the steps did not finish; stopped at step " << next;
    pump.stop();
    bvedEndInput();
  });
  // Both timers start first, as runCommandLine does not return until the input ends.
  pump.start();
  watchdog.start(kLongestRunMs);
  window_->runCommandLine();
  // Catches a command line that ended by itself before the steps were used up.
  EXPECT_EQ(next, steps.size());
}

// Replaces the usual wait for an empty input queue for one step only; an empty function means the
// usual wait.
void WindowTest::holdUntil(std::function<bool()> condition) { holdUntil_ = std::move(condition); }

void WindowTest::holdUntilModalLoopEnds() {
  // The level is taken now, inside the dialog's loop. Called at level 2, the condition stays false
  // until a tick runs at level 1.
  const int level = QThread::currentThread()->loopLevel();
  holdUntil([level] { return QThread::currentThread()->loopLevel() < level; });
}

// Rounds to a whole pixel, so going back through worldAt can miss the point by up to half a pixel
// on each axis; compare with pixel() as tolerance.
QPoint WindowTest::pixelOf(const BvGePoint3d& world) const {
  return window_->canvas()->screenView().toDevice(world).toPoint();
}

BvGePoint3d WindowTest::worldAt(const QPoint& pixel) const {
  return window_->canvas()->screenView().toWorld(pixel);
}

// Depends on the current zoom: at 4 pixels per unit it is 0.25.
double WindowTest::pixel() const { return 1.0 / window_->canvas()->screenView().pixelsPerUnit; }

void WindowTest::typeLine(const std::string& text) const {
  QLineEdit* input = window_->commandLine()->input();
  QTest::keyClicks(input, QString::fromStdString(text));
  QTest::keyClick(input, Qt::Key_Return);
}

void WindowTest::click(const BvGePoint3d& world) const {
  QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, pixelOf(world));
}

BvDbDatabase& WindowTest::database() { return *bvDocManagerPtr()->curDocument()->database(); }

std::vector<BvDbHandle> WindowTest::entityHandles() {
  BvDbObjectPointer<BvDbBlockTableRecord> space(database().currentSpaceId(), BvDb::kForRead);
  std::vector<BvDbHandle> handles;
  for (const BvDbObjectId id : space->entityIds())
    if (!id.isErased())
      handles.push_back(id.handle());
  return handles;
}

std::vector<BvDbHandle> WindowTest::pickfirstHandles() {
  const BvArray<BvDbObjectId> ids = bvedPickfirstIds();
  std::vector<BvDbHandle> handles;
  for (int i = 0; i < ids.length(); ++i)
    handles.push_back(ids[i].handle());
  return handles;
}

BvDbHandle WindowTest::addEntity(std::unique_ptr<BvDbEntity> entity) {
  // Declared before the space pointer and therefore released after it, so the space is let go
  // while the lock is still held.
  const FixtureDocumentLock lock(&database());
  BvDbObjectPointer<BvDbBlockTableRecord> space(database().currentSpaceId(), BvDb::kForWrite);
  BvDbObjectId id;
  EXPECT_EQ(space->appendBvDbEntity(id, entity.get()), Bvad::eOk);
  // The unique_ptr gives up the entity here, which is closed rather than deleted because it now
  // belongs to the drawing.
  static_cast<void>(entity.release()->close());
  return id.handle();
}

BvDbHandle WindowTest::addLine(const BvGePoint3d& start, const BvGePoint3d& end) {
  return addEntity(std::make_unique<BvDbLine>(start, end));
}

QImage WindowTest::shownCanvas() const {
  // The window follows the editor from a zero timer; the repaint it asks for comes after.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  DrawingCanvas* canvas = window_->canvas();
  // The grab covers the whole window, so the canvas rectangle is mapped to window coordinates for
  // the crop.
  const QRect area(canvas->mapTo(window_.get(), QPoint(0, 0)), canvas->size());
  return window_->screen()->grabWindow(window_->winId()).toImage().copy(area);
}

std::string WindowTest::saveShot(QWidget& widget, const std::string& name) {
  std::filesystem::create_directories(QXN_SCREENSHOT_DIR);
  const std::string path = (std::filesystem::path(QXN_SCREENSHOT_DIR) / name).string();
  EXPECT_TRUE(widget.grab().save(QString::fromStdString(path)));
  return path;
}

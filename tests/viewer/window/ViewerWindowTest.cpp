// The main window driven as a user drives it: typed lines, clicks, drags, the wheel, the
// middle button, picks and windows, the File menu.
#include "WindowTestFixture.h"

#include "TemporaryFolder.h"
#include "window/ColorIndexPicker.h"
#include "window/CommandLineWidget.h"
#include "window/DrawingCanvas.h"
#include "window/LayoutTabs.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdView.h>
#include <bvad/BvGiInk.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>
#include <noteobject/NoteViewFunctions.h>
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

BvDbObjectId idOf(const BvDbHandle& handle) {
  BvDbObjectId id;
  BvDbDatabase* database = bvDocManagerPtr()->curDocument()->database();
  EXPECT_EQ(database->getBvDbObjectId(id, false, handle), Bvad::eOk);
  return id;
}

void expectNear(const BvGePoint3d& actual, const BvGePoint3d& expected, double tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

QColor paperOf(BvGiBackground background) {
  const BvGiRgb paper = bvgiPaperOf(background);
  return {paper.red, paper.green, paper.blue};
}

// Whether the canvas shows something other than its dark paper at a pixel.
bool inkAt(const QImage& picture, const QPoint& at) {
  EXPECT_TRUE(picture.rect().adjusted(1, 1, -1, -1).contains(at)) << "off the canvas";
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (picture.pixelColor(at + QPoint(dx, dy)) != paperOf(BvGiBackground::kDark))
        return true;
  return false;
}

// The highlight's blue (0, 120, 215), also where anti-aliasing blends it with the paper.
bool highlighted(const QColor& color) { return color.blue() > 180 && color.red() < 80; }

BvString activeLayout() {
  return bvdbHostApplicationServices()->layoutManager()->findActiveLayout(true);
}

// A note of colorIndex, line weight 2, shaped by shape, appended to the current space.
template <typename Note, typename Shape>
BvDbHandle addNote(std::uint16_t colorIndex, Shape shape) {
  auto note = std::make_unique<Note>();
  EXPECT_EQ(note->setColorIndex(colorIndex), Bvad::eOk);
  note->SetLineWeight(2.0);
  shape(*note);
  return WindowTest::addEntity(std::move(note));
}

}  // namespace

class ViewerWindow : public WindowTest {};

// LINE typed, its two points clicked and a third typed, Enter by the right button; the prompt
// follows the editor.
TEST_F(ViewerWindow, TypedCommandTakesClickedPoints) {
  // Clicks are world points; the prompts answer in user coordinates, shown in the status bar.
  BvEdView::current().setUcs({10, 5, 0}, 0.0);
  const auto status = [&](const char* name) {
    QCoreApplication::processEvents();  // the window follows the editor from a zero timer
    return window_->findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
  };
  run({
      [&] {
        EXPECT_EQ(window_->commandLine()->prompt().trimmed().toStdString(), "Command:");
        EXPECT_EQ(status("commandInProgress"), "Ready");
        typeLine("LINE");
      },
      [&] {
        EXPECT_EQ(window_->commandLine()->prompt().trimmed().toStdString(), "Specify first point:");
        EXPECT_EQ(status("commandInProgress"), "LINE");
        QTest::mouseMove(window_->canvas(), pixelOf({12.0, 6.0, 0.0}));
        const std::string cursor = status("cursorPosition");
        EXPECT_TRUE(cursor.starts_with("2.0") || cursor.starts_with("1.9")) << cursor;
        click({2.0, 2.0, 0.0});
      },
      [&] {
        click({8.0, 5.0, 0.0});
      },
      // Typed in polar form, relative to the point clicked last.
      [&] { typeLine("@3<90"); },
      [&] {
        QTest::mouseClick(window_->canvas(), Qt::RightButton, {}, pixelOf({5, 5, 0}));
      },
      [&] {
        ASSERT_EQ(entityHandles().size(), 2u);
        BvDbObjectPointer<BvDbLine> line(idOf(entityHandles()[0]), BvDb::kForRead);
        ASSERT_TRUE(line);
        expectNear(line->startPoint(), {2.0, 2.0, 0.0}, pixel());
        expectNear(line->endPoint(), {8.0, 5.0, 0.0}, pixel());
        BvDbObjectPointer<BvDbLine> typed(idOf(entityHandles()[1]), BvDb::kForRead);
        ASSERT_TRUE(typed);
        expectNear(typed->endPoint(), {8.0, 8.0, 0.0}, pixel());
        EXPECT_TRUE(window_->commandLine()->transcript()->toPlainText().contains(
            QStringLiteral("Command: LINE")));
      },
  });
}

// Tab completes command names, Up brings back the last line, Escape cancels the command.
TEST_F(ViewerWindow, CommandLineKeys) {
  QLineEdit* input = window_->commandLine()->input();
  run({
      [&] {
        QTest::keyClicks(input, "circ");
        QTest::keyClick(input, Qt::Key_Tab);
        EXPECT_EQ(input->text().toStdString(), "CIRCLE");
        QTest::keyClick(input, Qt::Key_Return);
      },
      [&] {
        EXPECT_EQ(BvEdView::current().commandNames(), L"CIRCLE");
        QTest::keyClick(input, Qt::Key_Escape);
      },
      [&] {
        EXPECT_TRUE(BvEdView::current().commandNames().empty());
        QTest::keyClick(input, Qt::Key_Up);
        EXPECT_EQ(input->text().toStdString(), "CIRCLE");
        QTest::keyClick(input, Qt::Key_Down);
        EXPECT_TRUE(input->text().isEmpty());
      },
  });
}

// The wheel zooms about the cursor, the middle button pans, and what notes measure in pixels
// follows the view.
TEST_F(ViewerWindow, WheelZoomsAboutTheCursorAndMiddleButtonPans) {
  run({[&] {
    DrawingCanvas* canvas = window_->canvas();
    const QPoint cursor(200, 150);
    const BvGePoint3d under = worldAt(cursor);
    const double zoom = BvEdView::current().pixelsPerUnit();
    QWheelEvent wheel(QPointF(cursor), canvas->mapToGlobal(QPointF(cursor)), {}, {0, 240},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    EXPECT_NEAR(BvEdView::current().pixelsPerUnit(), zoom * 1.44, zoom * 1e-9);
    expectNear(worldAt(cursor), under, 1e-9);
    EXPECT_NEAR(PixelToWcs(36.0), 36.0 / BvEdView::current().pixelsPerUnit(), 1e-12);

    // A line just left of the canvas comes into view with the pan, once the view rests.
    const BvGePoint3d left = worldAt({-20, 0});
    addLine({left.x, left.y, 0}, worldAt({-20, canvas->height()}));
    static_cast<void>(shownCanvas());  // the picture is made with the line
    const BvGePoint3d centre = BvEdView::current().viewCenter();
    const double ppu = BvEdView::current().pixelsPerUnit();
    QTest::mousePress(canvas, Qt::MiddleButton, {}, cursor);
    QTest::mouseMove(canvas, cursor + QPoint(50, 30));
    static_cast<void>(shownCanvas());  // painted while the button is still down
    QTest::mouseRelease(canvas, Qt::MiddleButton, {}, cursor + QPoint(50, 30));
    expectNear(BvEdView::current().viewCenter(), {centre.x - 50 / ppu, centre.y + 30 / ppu, 0},
               1e-9);
    EXPECT_TRUE(inkAt(shownCanvas(), {30, 200}));
  }});
}

// Model space is dark at first, and colour 7 (a line by layer on layer 0) draws white on it;
// View > Dark Background switched off makes it white with colour 7 black, and the choice stays
// in the settings for the next window.
TEST_F(ViewerWindow, ModelSpaceIsDarkUntilTheViewMenuMakesItLight) {
  QAction* dark = window_->findChild<QAction*>(QStringLiteral("darkBackgroundAction"));
  ASSERT_NE(dark, nullptr);
  EXPECT_TRUE(dark->isChecked());
  // The lightest and the darkest pixel within two pixels of the line's middle.
  const auto lightnessRange = [this] {
    const QImage shown = shownCanvas();
    const QPoint middle = pixelOf({50, 25, 0});
    std::pair<int, int> range{255, 0};
    for (int dy = -2; dy <= 2; ++dy) {
      const int lightness = shown.pixelColor(middle + QPoint(0, dy)).lightness();
      range = {std::min(range.first, lightness), std::max(range.second, lightness)};
    }
    return range;
  };
  run({
      [&] {
        addLine({0, 25, 0}, {100, 25, 0});
        typeLine("ZOOM E");
      },
      [&] {
        EXPECT_EQ(shownCanvas().pixelColor(2, 2), paperOf(BvGiBackground::kDark));
        EXPECT_GT(lightnessRange().second, 200);
        dark->trigger();
      },
      [&] {
        EXPECT_EQ(shownCanvas().pixelColor(2, 2), paperOf(BvGiBackground::kLight));
        EXPECT_LT(lightnessRange().first, 60);
        EXPECT_EQ(BvHostSettings::instance().value("Viewer/Background"), "light");
        EXPECT_FALSE(ViewerMainWindow()
                         .findChild<QAction*>(QStringLiteral("darkBackgroundAction"))
                         ->isChecked());
      },
  });
}

// ZOOM E shows the drawing whole, ZOOM W the window between two clicked corners.
TEST_F(ViewerWindow, ZoomExtentsAndWindow) {
  run({
      [&] {
        addLine({0, 0, 0}, {100, 50, 0});
        typeLine("ZOOM E");
      },
      [&] {
        expectNear(BvEdView::current().viewCenter(), {50, 25, 0}, 1e-9);
        // The drawing's width fills the canvas but for the margins.
        EXPECT_NEAR(pixelOf({100, 25, 0}).x() - pixelOf({0, 25, 0}).x(),
                    window_->canvas()->width() - 2 * (0.03 * window_->canvas()->height() + 24),
                    2.0);
        typeLine("ZOOM W");
      },
      [&] {
        click({10, 10, 0});
      },
      [&] {
        click({30, 20, 0});
      },
      [&] {
        expectNear(BvEdView::current().viewCenter(), {20, 15, 0}, 2 * pixel());
        EXPECT_GT(BvEdView::current().pixelsPerUnit(), 10.0);
      },
  });
}

// A click picks the entity under the cursor; a window dragged to the right takes what lies
// inside it, one dragged to the left what it crosses; the selection is highlighted.
TEST_F(ViewerWindow, PickAndWindowSelection) {
  BvDbHandle left, right;
  run({
      [&] {
        left = addLine({1, 1, 0}, {4, 1, 0});
        right = addLine({6, 6, 0}, {9, 9, 0});
      },
      [&] {
        click({2.5, 1.0, 0.0});
      },
      [&] {
        EXPECT_EQ(pickfirstHandles(), std::vector<BvDbHandle>{left});
        const QImage shown = shownCanvas();
        EXPECT_TRUE(highlighted(shown.pixelColor(pixelOf({2.5, 1, 0}))));
        QTest::keyClick(window_->commandLine()->input(), Qt::Key_Escape);
      },
      [&] {
        EXPECT_TRUE(pickfirstHandles().empty());
        // From left to right round the right line only, the left one half inside.
        QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, pixelOf({3, 0, 0}));
        QTest::mouseMove(window_->canvas(), pixelOf({9.5, 9.5, 0}));
        QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, pixelOf({9.5, 9.5, 0}));
      },
      [&] {
        EXPECT_EQ(pickfirstHandles(), std::vector<BvDbHandle>{right});
        QTest::keyClick(window_->commandLine()->input(), Qt::Key_Escape);
      },
      [&] {
        QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, pixelOf({9.5, 9.5, 0}));
        QTest::mouseMove(window_->canvas(), pixelOf({3, 0, 0}));
        QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, pixelOf({3, 0, 0}));
      },
      [&] {
        EXPECT_EQ(pickfirstHandles(), (std::vector<BvDbHandle>{left, right}));
        QTest::keyClick(window_->commandLine()->input(), Qt::Key_Escape);
      },
      // What "Select objects:" has gathered is highlighted while it waits.
      [&] { typeLine("MOVE"); },
      [&] {
        click({7.5, 7.5, 0});
      },
      [&] {
        EXPECT_TRUE(highlighted(shownCanvas().pixelColor(pixelOf({7.5, 7.5, 0}))));
        EXPECT_FALSE(highlighted(shownCanvas().pixelColor(pixelOf({2.5, 1, 0}))));
        QTest::keyClick(window_->commandLine()->input(), Qt::Key_Escape);
      },
      [&] {
        EXPECT_FALSE(highlighted(shownCanvas().pixelColor(pixelOf({7.5, 7.5, 0}))));
      },
  });
}

// Click, move, click: the jig's entity follows the cursor with its rubber band, only where the
// entity was and is gets repainted, and the drag's picture goes when the drag ends.
TEST_F(ViewerWindow, ClickMoveClickDragsTheJigEntity) {
  run({
      [&] { typeLine("TESTJIGCIRCLE"); },
      [&] {
        click({5, 5, 0});
      },
      [&] {
        QTest::mouseMove(window_->canvas(), pixelOf({5, 10, 0}));
      },
      [&] {
        QTest::mouseMove(window_->canvas(), pixelOf({8, 5, 0}));
      },
      [&] {
        const QImage shown = shownCanvas();
        saveShot(*window_, "window-drag.png");
        EXPECT_TRUE(inkAt(shown, pixelOf({5, 8, 0})));    // on the circle being dragged
        EXPECT_TRUE(inkAt(shown, pixelOf({6.5, 5, 0})));  // on the rubber band
        EXPECT_FALSE(inkAt(shown, pixelOf({5, 10, 0})));  // where it was at the sample before
        click({8, 5, 0});
      },
      [&] {
        ASSERT_EQ(entityHandles().size(), 1u);
        BvDbObjectPointer<BvDbCircle> circle(idOf(entityHandles()[0]), BvDb::kForRead);
        ASSERT_TRUE(circle);
        expectNear(circle->center(), {5, 5, 0}, pixel());
        EXPECT_NEAR(circle->radius(), 3.0, 2 * pixel());
        circle.close();
        QTest::mouseMove(window_->canvas(), pixelOf({2, 8, 0}));
      },
      [&] {
        EXPECT_FALSE(inkAt(shownCanvas(), pixelOf({6.5, 5, 0})));
      },
  });
}

// Press, move, release: a stroke drawn while the button is held, ended by the mouse hook.
TEST_F(ViewerWindow, PressMoveReleaseDrawsAStroke) {
  run({
      [&] { typeLine("TESTSTROKE"); },
      [&] {
        QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, pixelOf({1, 1, 0}));
      },
      [&] {
        QTest::mouseMove(window_->canvas(), pixelOf({3, 2, 0}));
      },
      [&] {
        QTest::mouseMove(window_->canvas(), pixelOf({5, 4, 0}));
      },
      [&] {
        QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, pixelOf({6, 4, 0}));
      },
      [&] {
        ASSERT_EQ(entityHandles().size(), 1u);
        BvDbObjectPointer<BvDbPolyline> stroke(idOf(entityHandles()[0]), BvDb::kForRead);
        ASSERT_TRUE(stroke);
        const BvArray<BvGePoint3d>& points = stroke->points();
        ASSERT_EQ(points.length(), 4);
        expectNear(points[0], {1, 1, 0}, pixel());
        expectNear(points[3], {6, 4, 0}, pixel());
        EXPECT_TRUE(BvEdView::current().commandNames().empty());
      },
  });
}

// Save As from the File menu, or SAVEAS typed at the command line: the same file dialog,
// answered with a name.
TEST_F(ViewerWindow, SaveAsThroughTheFileMenuOrTyped) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("qxn-window-save-" + std::to_string(QCoreApplication::applicationPid()) + ".dwg");
  QAction* saveAs = nullptr;
  for (QAction* action : window_->menuBar()->findChild<QMenu*>("fileMenu")->actions())
    if (action->text() == QStringLiteral("Save &As..."))
      saveAs = action;
  ASSERT_NE(saveAs, nullptr);
  const std::pair<const char*, Step> askings[] = {
      // Chosen from the menu: the dialog runs from the event loop, not inside this step.
      {"menu",
       [&] {
         QMetaObject::invokeMethod(saveAs, &QAction::trigger, Qt::QueuedConnection);
         holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
       }},
      {"typed",
       [&] {
         typeLine("SAVEAS");
         holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
       }},
  };
  for (const auto& [how, ask] : askings) {
    SCOPED_TRACE(how);
    std::filesystem::remove(file);
    run({
        [&] {
          addLine({0, 0, 0}, {1, 1, 0});
        },
        ask,
        [&] {
          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          ASSERT_NE(dialog, nullptr);
          // Typed into the dialog's name field and confirmed with Enter, as a user does.
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          name->setText(QString::fromStdString(file.string()));
          QTest::keyClick(name, Qt::Key_Return);
          holdUntilModalLoopEnds();
        },
        [&] {
          EXPECT_TRUE(std::filesystem::exists(file));
          EXPECT_EQ(std::filesystem::path(bvDocManagerPtr()->curDocument()->fileName()), file);
          EXPECT_TRUE(
              window_->windowTitle().startsWith(QString::fromStdString(file.filename().string())));
        },
    });
    ASSERT_EQ(bvDocManagerPtr()->closeDocument(bvDocManagerPtr()->curDocument()), Bvad::eOk);
    ASSERT_EQ(bvDocManagerPtr()->newDocument(), Bvad::eOk);
  }
  std::filesystem::remove(file);
}

// The progress of a long DXF open shows in the status bar until it is done.
TEST_F(ViewerWindow, DxfProgressShowsInTheStatusBar) {
  auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("openProgress"));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isHidden());
  const std::function<void(int)> progress = window_->dxfProgress();
  progress(40);
  EXPECT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->value(), 40);
  progress(100);
  EXPECT_TRUE(bar->isHidden());
}

// File > Open offers DXF drawings beside the viewer's own.
TEST_F(ViewerWindow, OpenDialogOffersDxf) {
  QAction* open = nullptr;
  for (QAction* action : window_->menuBar()->findChild<QMenu*>("fileMenu")->actions())
    if (action->text() == QStringLiteral("&Open..."))
      open = action;
  ASSERT_NE(open, nullptr);
  run({
      [&] {
        QMetaObject::invokeMethod(open, &QAction::trigger, Qt::QueuedConnection);
        holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
      },
      [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->nameFilters().first().contains(QStringLiteral("*.dxf")))
            << dialog->nameFilters().join(';').toStdString();
        dialog->reject();
        holdUntilModalLoopEnds();
      },
  });
}

// A drawing with notes, shown whole, one note picked; the layout tabs switch the space as
// LAYOUT and MODEL do. The picture is the one the README shows.
TEST_F(ViewerWindow, NotesOnTheCanvasAndLayoutTabs) {
  LayoutTabs* tabs = window_->layoutTabs();
  BvDbHandle rectangle;
  run({
      [&] {
        addEntity(std::make_unique<BvDbCircle>(BvGePoint3d{50, 50, 0}, 8.0));
        addLine({20, 20, 0}, {80, 20, 0});
        rectangle = addNote<QXNoteRect>(5, [](QXNoteRect& note) {
          note.SetPoint({60, 62, 0}, {88, 80, 0});
          note.SetDrawBackgroud(true);
          note.SetHatchColorIndex(254);
        });
        addNote<QXNoteArrow>(1, [](QXNoteArrow& note) {
          note.SetStartPoint({30, 85, 0});
          note.SetEndPoint({43, 57, 0});
          note.SetArrowSize(4);
        });
        addNote<QXNoteCloudLine>(1, [](QXNoteCloudLine& note) {
          BvArray<BvGePoint3d> points;
          for (int i = 0; i < 14; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / 14;
            points.append({50 + 14 * std::cos(angle), 50 + 11 * std::sin(angle), 0});
          }
          note.SetPointList(points);
          note.SetClosed(true);
        });
        addNote<QXNoteText>(240, [](QXNoteText& note) {
          note.SetText(L"Check the opening\nwidth on site");
          note.SetTextPosition({10, 40, 0});
          note.SetTextSize(3);
          note.SetTextColorIndex(5);
          note.SetDrawBackgroud(true);
          note.SetHatchColorIndex(51);
        });
        typeLine("ZOOM E");
      },
      [&] {
        click({74, 62, 0});
      },
      [&] {
        EXPECT_EQ(pickfirstHandles(), std::vector<BvDbHandle>{rectangle});
        saveShot(*window_, "window-notes.png");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0).toStdString(), "Model");
        QTest::keyClick(window_->commandLine()->input(), Qt::Key_Escape);
      },
      [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); },
      [&] {
        EXPECT_EQ(activeLayout(), L"Layout1");
        EXPECT_EQ(tabs->currentIndex(), 1);
        // The layout's sheet is shown whole on its grey surround, white although model space
        // is dark.
        const QImage shown = shownCanvas();
        EXPECT_EQ(shown.pixelColor(2, 2), QColor(224, 224, 224));
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
      },
      [&] { EXPECT_EQ(activeLayout(), L"Model"); },
  });
}

// A command's message box is a real one, modal over the main window; its Cancel button is
// what the command gets.
TEST_F(ViewerWindow, MessageBoxIsModalOverTheWindow) {
  run({
      [&] {
        typeLine("TESTMESSAGE");
        holdUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
      },
      [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->parentWidget(), window_.get());
        EXPECT_EQ(box->text().toStdString(), "Go on?");
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        holdUntilModalLoopEnds();
      },
      [&] {
        const QString shown = window_->commandLine()->transcript()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("answer Cancel")));
        // The trace of the box is for scripts and terminals; the window showed the box itself.
        EXPECT_FALSE(shown.contains(QStringLiteral("[message"))) << shown.toStdString();
      },
  });
}

// Save from the File menu says so in the command line and the status bar; the title marks a
// drawing with unsaved changes with a "*" until it is saved.
TEST_F(ViewerWindow, FileMenuSaveSaysSavedAndTheTitleMarksUnsavedChanges) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "plan.dwg";
  ASSERT_EQ(bvDocManagerPtr()->saveDocumentAs(bvDocManagerPtr()->curDocument(),
                                              bvFromUtf8(file.string()).c_str()),
            Bvad::eOk);
  QAction* save = nullptr;
  for (QAction* action : window_->menuBar()->findChild<QMenu*>("fileMenu")->actions())
    if (action->text() == QStringLiteral("&Save"))
      save = action;
  ASSERT_NE(save, nullptr);
  const QString savedLine = QString::fromStdString("Saved " + file.string() + ".");
  run({
      [&] {
        addLine({0, 0, 0}, {1, 1, 0});
        holdUntil([&] { return window_->windowTitle() == QStringLiteral("plan.dwg* - bvviewer"); });
      },
      [&] { save->trigger(); },
      [&] {
        EXPECT_EQ(window_->windowTitle().toStdString(), "plan.dwg - bvviewer");
        EXPECT_TRUE(window_->commandLine()->transcript()->toPlainText().contains(savedLine));
        EXPECT_EQ(window_->statusBar()->currentMessage(), savedLine);
      },
  });
}

// The window opens over the whole of the screen's available area.
TEST_F(ViewerWindow, OpensSizedToTheScreensAvailableArea) {
  window_.reset();
  const ViewerMainWindow window;
  EXPECT_EQ(window.geometry(), window.screen()->availableGeometry());
}

// The palette grid of a colour picker near the screen's edges opens where all of it is seen.
TEST_F(ViewerWindow, ColourGridOpensFullyOnTheScreen) {
  const QRect area = window_->screen()->availableGeometry();
  ColorIndexPicker picker;
  picker.adjustSize();
  for (const QPoint corner :
       {area.topLeft(), area.bottomRight() - QPoint(picker.width(), picker.height())}) {
    picker.move(corner);
    picker.show();
    QTest::mouseClick(&picker, Qt::LeftButton);
    ASSERT_NE(picker.grid(), nullptr);
    EXPECT_TRUE(area.contains(picker.grid()->frameGeometry()))
        << picker.grid()->frameGeometry().x() << "," << picker.grid()->frameGeometry().y() << " "
        << picker.grid()->width() << "x" << picker.grid()->height();
    picker.grid()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The Edit menu's keys act on the drawing while the command line is empty: Ctrl+A selects all,
// Delete erases the selection, Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; with text in the
// command line they edit the text.
TEST_F(ViewerWindow, EditMenuKeysSelectDeleteUndoAndRedo) {
  QLineEdit* input = window_->commandLine()->input();
  std::vector<BvDbHandle> lines;
  const std::vector<BvDbHandle> none;
  run({
      [&] {
        lines = {addLine({1, 1, 0}, {4, 1, 0}), addLine({6, 6, 0}, {9, 9, 0})};
        QTest::keyClick(input, Qt::Key_Delete);  // nothing selected: nothing to erase
      },
      [&] {
        EXPECT_EQ(entityHandles(), lines);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
      },
      [&] {
        EXPECT_EQ(pickfirstHandles(), lines);
        QTest::keyClick(input, Qt::Key_Delete);
      },
      [&] {
        EXPECT_EQ(entityHandles(), none);
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
      },
      [&] {
        EXPECT_EQ(entityHandles(), lines);
        QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
      },
      [&] {
        EXPECT_EQ(entityHandles(), none);
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
      },
      [&] {
        EXPECT_EQ(entityHandles(), lines);
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      },
      [&] {
        EXPECT_EQ(entityHandles(), none);
        QTest::keyClicks(input, "ab");
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_Delete);
        EXPECT_TRUE(input->text().isEmpty()) << "the text's own keys";
        QTest::keyClicks(input, "x");
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_NE(input->text().toStdString(), "x") << "the typing undone";
        input->clear();
      },
      [&] {
        EXPECT_EQ(entityHandles(), none) << "the drawing is left alone";
        const std::string transcript =
            window_->commandLine()->transcript()->toPlainText().toStdString();
        EXPECT_NE(transcript.find("Undone: ERASE"), std::string::npos) << transcript;
        EXPECT_NE(transcript.find("Redone: ERASE"), std::string::npos) << transcript;
        const auto* menu = window_->menuBar()->findChild<QMenu*>("editMenu");
        ASSERT_NE(menu, nullptr);
        QStringList actions;
        for (QAction* action : menu->actions())
          actions << action->text();
        EXPECT_EQ(actions.join(u',').toStdString(), "&Undo,&Redo,&Delete,Select &All");
      },
  });
}

// The window's canvas at 1600 x 1200 over a drawing of 10 000 entities and 10 000 notes: a full
// repaint (the picture of the drawing made again) against the repaint of one drag sample (the
// dragged note over the cached picture) and of one step of a pan, in the same run.
#include "BenchFiles.h"
#include "LockedDocument.h"
#include "RecordingReporter.h"

#include "window/DrawingCanvas.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdView.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kEntities = 10000;
constexpr int kNotes = 10000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
// The drawing is a square grid of this many cells a side, one entity and one note in each.
constexpr int kGridSide = 100;
constexpr double kCell = 10.0;

DrawingCanvas* g_canvas = nullptr;
// The canvas paints into this screen image, as it paints into the window's backing store.
QImage* g_screen = nullptr;

void paintCanvas(const QRect& area) {
  g_canvas->render(g_screen, area.topLeft(), QRegion(area), QWidget::RenderFlags());
}

std::unique_ptr<BvDbEntity> makeEntity(int index, const BvGePoint3d& corner) {
  if (index % 2 == 0)
    return std::make_unique<BvDbLine>(corner, BvGePoint3d(corner.x + 6, corner.y + 2, 0));
  return std::make_unique<BvDbCircle>(BvGePoint3d(corner.x + 5, corner.y + 5, 0), 2.0);
}

std::unique_ptr<QXNoteBase> makeNote(int index, const BvGePoint3d& corner) {
  switch (index % 4) {
    case 0: {
      auto note = std::make_unique<QXNoteRect>();
      note->SetPoint({corner.x + 1, corner.y + 6, 0}, {corner.x + 5, corner.y + 9, 0});
      return note;
    }
    case 1: {
      auto note = std::make_unique<QXNoteArrow>();
      note->SetStartPoint({corner.x + 1, corner.y + 9, 0});
      note->SetEndPoint({corner.x + 5, corner.y + 5, 0});
      note->SetArrowSize(1.0);
      return note;
    }
    case 2: {
      auto note = std::make_unique<QXNoteCloudLine>();
      BvArray<BvGePoint3d> points;
      for (const auto& [dx, dy] : {std::pair{2, 2}, {8, 2}, {8, 8}, {2, 8}})
        points.append({corner.x + dx, corner.y + dy, 0});
      note->SetPointList(points);
      note->SetClosed(true);
      return note;
    }
    default: {
      auto note = std::make_unique<QXNoteText>();
      note->SetText(L"memo " + std::to_wstring(index));
      note->SetTextPosition({corner.x + 1, corner.y + 3, 0});
      note->SetTextSize(1.5);
      return note;
    }
  }
}

void append(BvDbBlockTableRecord& space, std::unique_ptr<BvDbEntity> entity) {
  BvDbObjectId id;
  if (space.appendBvDbEntity(id, entity.get()) == Bvad::eOk)
    static_cast<void>(entity.release()->close());
}

void fillDrawing() {
  BvDbDatabase* database = bvDocManagerPtr()->curDocument()->database();
  const LockedDocument lock(bvDocManagerPtr()->curDocument());
  BvDbObjectPointer<BvDbBlockTableRecord> space(database->currentSpaceId(), BvDb::kForWrite);
  for (int i = 0; i < kGridSide * kGridSide; ++i) {
    const BvGePoint3d corner((i % kGridSide) * kCell, (i / kGridSide) * kCell, 0);
    if (i < kEntities)
      append(*space, makeEntity(i, corner));
    if (i < kNotes) {
      std::unique_ptr<QXNoteBase> note = makeNote(i, corner);
      static_cast<void>(note->setColorIndex(static_cast<std::uint16_t>(1 + i % 6)));
      append(*space, std::move(note));
    }
  }
}

// The drawing changed: the whole picture is made again and shown.
void BM_FullRepaint(benchmark::State& state) {
  for (auto _ : state) {
    g_canvas->drawingChanged();
    paintCanvas(g_canvas->rect());
  }
}

// One sample of a rectangle note being dragged about the middle of the drawing: only where it
// was and where it is now are repainted, over the cached picture.
void BM_DragRepaint(benchmark::State& state) {
  paintCanvas(g_canvas->rect());
  QXNoteRect dragged;
  static_cast<void>(dragged.setColorIndex(1));
  const double middle = kGridSide * kCell / 2;
  int sample = 0;
  for (auto _ : state) {
    const double size = 40.0 + (sample++ % 10) * 2.0;
    dragged.SetPoint({middle, middle, 0}, {middle + size, middle + size * 0.6, 0});
    paintCanvas(g_canvas->placeDragged(dragged));
  }
}

// One step of a pan with the middle button: the cached picture moves with the view.
void BM_PanRepaint(benchmark::State& state) {
  paintCanvas(g_canvas->rect());
  const QPoint start(kWidth / 2, kHeight / 2);
  QMouseEvent press(QEvent::MouseButtonPress, start, start, Qt::MiddleButton, Qt::MiddleButton,
                    Qt::NoModifier);
  QApplication::sendEvent(g_canvas, &press);
  int step = 0;
  for (auto _ : state) {
    const QPoint at = start + QPoint(++step % 2 == 0 ? 0 : 8, 0);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(g_canvas, &move);
    paintCanvas(g_canvas->rect());
  }
  QMouseEvent release(QEvent::MouseButtonRelease, start, start, Qt::MiddleButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(g_canvas, &release);
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DragRepaint)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_PanRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string folder = MakeBenchFolder("canvas-bench");
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);

  if (bvDocManagerPtr()->newDocument() != Bvad::eOk)
    return 1;
  std::printf("filling a drawing with %d entities and %d notes\n", kEntities, kNotes);
  fillDrawing();
  {
    DrawingCanvas canvas;
    g_canvas = &canvas;
    canvas.resize(kWidth, kHeight);
    canvas.refresh();  // the drawing shown whole
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    g_screen = &screen;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double full = reporter.realTimes["BM_FullRepaint/iterations:5"];
    const double drag = reporter.realTimes["BM_DragRepaint/iterations:50"];
    if (full > 0) {
      std::printf("full_repaint_ms %.1f\n", full);
      std::printf("ratio drag_repaint_vs_full %.4f\n", drag / full);
      std::printf("ratio pan_repaint_vs_full %.4f\n",
                  reporter.realTimes["BM_PanRepaint/iterations:20"] / full);
    }
    // The last screen, to look at: the drawing with the dragged note over it.
    if (const char* picture = std::getenv("QXN_CANVAS_BENCH_PICTURE"))
      screen.save(QString::fromUtf8(picture));
    g_canvas = nullptr;
    g_screen = nullptr;
  }
  static_cast<void>(bvDocManagerPtr()->closeDocument(bvDocManagerPtr()->curDocument()));
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

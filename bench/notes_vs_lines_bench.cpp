// A full repaint of the window's canvas, and a picture as @render makes it, of 100 000 notes of
// mixed kinds against the same of 100 000 plain lines over the same extents, in the same run.
#include "BenchFiles.h"
#include "InterleavedRuns.h"
#include "LockedDocument.h"
#include "RecordingReporter.h"

#include "window/DrawingCanvas.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteHandDrawLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGiRender.h>

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// At 400 cells a row this makes 250 rows, so either grid covers 4000 by 2500 units.
constexpr int kCount = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
// Both drawings are a grid of cells this many a row, one note or one line in each.
constexpr int kRow = 400;
// The points given to the notes and lines lie 1 to 8 units into the cell, which keeps them off its
// borders.
constexpr double kCell = 10.0;

BvApDocument* g_notes = nullptr;
BvApDocument* g_lines = nullptr;
// Like g_screen, points at a local of main's inner block and is valid while the benchmarks run
// there.
DrawingCanvas* g_canvas = nullptr;
QImage* g_screen = nullptr;
std::string g_picture;

std::unique_ptr<QXNoteBase> makeNote(int index, double x, double y) {
  // Cloud lines take two of the eight cases, so there are 25 000 of them and 12 500 of each other
  // kind.
  switch (index % 8) {
    case 0: {
      auto note = std::make_unique<QXNoteLine>();
      note->SetStartPoint({x + 1, y + 1, 0});
      note->SetEndPoint({x + 7, y + 5, 0});
      return note;
    }
    case 1: {
      auto note = std::make_unique<QXNoteArrow>();
      note->SetStartPoint({x + 1, y + 8, 0});
      note->SetEndPoint({x + 6, y + 3, 0});
      note->SetArrowSize(1.5);
      return note;
    }
    case 2: {
      auto note = std::make_unique<QXNoteRect>();
      note->SetPoint({x + 1, y + 2, 0}, {x + 7, y + 7, 0});
      // Rectangles have index 2, 10, 18, 26 and so on. The test holds for 2 and 18 but not for 10
      // and 26, so every second rectangle has its background drawn.
      note->SetDrawBackgroud(index % 16 == 2);
      return note;
    }
    case 3: {
      auto note = std::make_unique<QXNoteEllipse>();
      note->SetPoint({x + 1, y + 2, 0}, {x + 8, y + 7, 0});
      return note;
    }
    case 4:
    case 5: {
      auto note = std::make_unique<QXNoteCloudLine>();
      BvArray<BvGePoint3d> points;
      // Three corners and two points between them along the bottom and right sides, then the top
      // left corner; closing the list supplies the left side.
      for (const auto& [dx, dy] : {std::pair{1, 1}, {5, 1}, {8, 1}, {8, 5}, {8, 8}, {1, 8}})
        points.append({x + dx, y + dy, 0});
      note->SetPointList(points);
      note->SetClosed(true);
      return note;
    }
    case 6: {
      auto note = std::make_unique<QXNoteHandDrawLine>();
      BvArray<BvGePoint3d> points;
      // Eight points one unit apart in x, with y alternating between 4 and 6 above the cell's
      // origin, give a zigzag.
      for (int i = 0; i < 8; ++i)
        points.append({x + 1 + i, y + 4 + (i % 2) * 2, 0});
      note->SetPointList(points);
      return note;
    }
    default: {
      auto note = std::make_unique<QXNoteText>();
      note->SetText(L"memo " + std::to_wstring(index));
      note->SetTextPosition({x + 1, y + 8, 0});
      note->SetTextSize(2.0);
      return note;
    }
  }
}

// Takes ownership of the entity. After a successful append the database owns it, so it is released
// and closed; otherwise it is deleted on return and its cell stays empty.
void append(BvDbBlockTableRecord& space, std::unique_ptr<BvDbEntity> entity) {
  BvDbObjectId id;
  if (space.appendBvDbEntity(id, entity.get()) == Bvad::eOk)
    static_cast<void>(entity.release()->close());
}

// Makes a new drawing and fills its model space, a note or a line in every cell.
BvApDocument* makeDrawing(bool notes) {
  BvApDocument* document = nullptr;
  if (bvDocManagerPtr()->newDocument(nullptr, &document) != Bvad::eOk || document == nullptr)
    std::abort();
  // Held for the whole fill. The block pointer is declared after it and so closes before the lock
  // is released.
  const LockedDocument lock(document);
  BvDbObjectPointer<BvDbBlockTableRecord> space(document->database()->currentSpaceId(),
                                                BvDb::kForWrite);
  for (int i = 0; i < kCount; ++i) {
    // The remainder is the column and the quotient the row: entity 401 goes to x 10, y 10.
    const double x = (i % kRow) * kCell;
    const double y = (i / kRow) * kCell;
    std::unique_ptr<BvDbEntity> entity;
    if (notes)
      entity = makeNote(i, x, y);
    else
      entity =
          std::make_unique<BvDbLine>(BvGePoint3d(x + 1, y + 1, 0), BvGePoint3d(x + 7, y + 5, 0));
    // Notes and lines get the same colour, 1 to 6, in the same cell, so colour changes weigh
    // equally on both sides of the ratio.
    static_cast<void>(entity->setColorIndex(static_cast<std::uint16_t>(1 + i % 6)));
    append(*space, std::move(entity));
  }
  return document;
}

// The switch of document is timed along with the painting, for notes and lines alike.
void repaint(BvApDocument* document) {
  if (bvDocManagerPtr()->setCurDocument(document) != Bvad::eOk)
    std::abort();
  g_canvas->drawingChanged();
  // Paints into the image at once, without waiting for the event loop. The empty flags leave out
  // the window background and child widgets, so the canvas's own painting is what is measured.
  g_canvas->render(g_screen, QPoint(), QRegion(g_canvas->rect()), QWidget::RenderFlags());
}

// The time includes writing the PNG file. Each call uses the same path, for both drawings.
void renderPicture(BvApDocument* document) {
  std::string error;
  if (!bvgiRenderToPng(document->database(), g_picture, kWidth, kHeight, error))
    std::abort();
}

void BM_CanvasNotes(benchmark::State& state) {
  for (auto _ : state)
    repaint(g_notes);
}
void BM_CanvasLines(benchmark::State& state) {
  for (auto _ : state)
    repaint(g_lines);
}
void BM_RenderNotes(benchmark::State& state) {
  for (auto _ : state)
    renderPicture(g_notes);
}
void BM_RenderLines(benchmark::State& state) {
  for (auto _ : state)
    renderPicture(g_lines);
}

// One iteration repeated five times gives five separate timings, from which the library computes
// the median that medianOf looks up.
BENCHMARK(BM_CanvasNotes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_CanvasLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_RenderNotes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_RenderLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

double medianOf(const RecordingReporter& reporter, const std::string& name) {
  // The suffix follows from the registration: BM_CanvasNotes becomes
  // BM_CanvasNotes/iterations:1/repeats:5_median. Changing either number there means changing it
  // here.
  const auto found = reporter.realTimes.find(name + "/iterations:1/repeats:5_median");
  // Zero stands for a benchmark without a median, and printRatio then prints nothing.
  return found == reporter.realTimes.end() ? 0.0 : found->second;
}

void printRatio(const RecordingReporter& reporter, const char* label, const std::string& notes,
                const std::string& lines) {
  const double notesTime = medianOf(reporter, notes);
  const double linesTime = medianOf(reporter, lines);
  if (notesTime > 0 && linesTime > 0)
    std::printf("ratio %s %.3f (%.1f ms against %.1f ms)\n", label, notesTime / linesTime,
                notesTime, linesTime);
}

}  // namespace

int main(int argc, char** argv) {
  // Both variables must be set before QApplication is constructed, since Qt picks its platform at
  // that point.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string folder = MakeBenchFolder("notes-lines-bench");
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  // Must be set before the benchmarks run, as renderPicture writes to this path.
  g_picture = folder + "/picture.png";
  QApplication application(argc, argv);
  InitializeInterleaved(argc, argv);

  std::printf("two drawings: %d notes of mixed kinds, %d lines\n", kCount, kCount);
  g_notes = makeDrawing(true);
  g_lines = makeDrawing(false);
  {
    DrawingCanvas canvas;
    g_canvas = &canvas;
    canvas.resize(kWidth, kHeight);
    // The lines' drawing was made last, so the notes are made current before refresh fits the view
    // to them. The repaints of both drawings then use that view.
    static_cast<void>(bvDocManagerPtr()->setCurDocument(g_notes));
    canvas.refresh();  // the drawing shown whole; the lines lie over the same extents
    // The same size as the canvas, so a full repaint fits without clipping. Premultiplied ARGB is
    // a format Qt's raster painter handles fast.
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    g_screen = &screen;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "canvas_full_repaint_notes_vs_lines", "BM_CanvasNotes", "BM_CanvasLines");
    printRatio(reporter, "render_notes_vs_lines", "BM_RenderNotes", "BM_RenderLines");
    // The last screen, to look at: the notes.
    if (const char* picture = std::getenv("QXN_CANVAS_BENCH_PICTURE")) {
      // The benchmarks may have left the lines on the screen image, so the notes are painted once
      // more, outside the timing.
      repaint(g_notes);
      screen.save(QString::fromUtf8(picture));
    }
    g_canvas = nullptr;
    g_screen = nullptr;
  }
  // Done after the inner block, so the canvas is gone before the drawings it showed are closed.
  for (BvApDocument* document : {g_notes, g_lines})
    static_cast<void>(bvDocManagerPtr()->closeDocument(document));
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

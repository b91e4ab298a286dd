// AI_SELALL on a drawing of 100 000 entities and notes in model space, every object handed to
// the module's selection filter at once and the kept notes then checked by the command guard,
// against one bare pass that opens every object for read and closes it again. The host holds a
// remembered choice (notes only), so the mixed pick asks nothing. Both are repeated in random
// order, so that they meet the same load of the machine, and the ratio is of their medians.
#include "BenchFiles.h"
#include "InterleavedRuns.h"
#include "LinkedModule.h"
#include "RecordingReporter.h"

#include <frame/ModuleEntryPoint.h>

#include <noteobject/QXNoteLine.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvApDocument.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxGlSystem.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kObjects = 100000;  // half notes, half lines, in turn

BvApDocument* g_document = nullptr;
std::vector<BvDbObjectId> g_objects;

void fillModelSpace() {
  BvDbDatabase* database = g_document->database();
  const LockedDocument lock(g_document);
  BvDbObjectPointer<BvDbBlockTableRecord> space(database->currentSpaceId(), BvDb::kForWrite);
  if (!space)
    std::abort();
  for (int index = 0; index < kObjects; ++index) {
    const double y = index;
    BvDbEntity* entity = nullptr;
    if (index % 2 == 0) {
      auto* note = new QXNoteLine();
      note->SetID(std::to_wstring(index + 1));
      note->SetStartPoint({0, y, 0});
      note->SetEndPoint({1, y, 0});
      entity = note;
    } else {
      entity = new BvDbLine({0, y, 0}, {1, y, 0});
    }
    BvDbObjectId id;
    if (space->appendBvDbEntity(id, entity) != Bvad::eOk)
      std::abort();
    (void)entity->close();
    g_objects.push_back(id);
  }
}

void BM_SelectAllThroughTheFilter(benchmark::State& state) {
  for (auto _ : state) {
    {
      const BvTranscriptCapture quiet;
      (void)bvedRunCommand(L"AI_SELALL", true);
    }
    state.PauseTiming();
    if (bvedPickfirstIds().length() != kObjects / 2)
      state.SkipWithError("AI_SELALL did not select every note");
    bvedClearPickfirst();
    state.ResumeTiming();
  }
}

void BM_OpenClosePass(benchmark::State& state) {
  for (auto _ : state) {
    for (const BvDbObjectId& id : g_objects) {
      BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
      benchmark::DoNotOptimize(entity.openStatus());
    }
  }
}

constexpr int kRepetitions = 9;

BENCHMARK(BM_SelectAllThroughTheFilter)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenClosePass)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  const std::string folder = MakeBenchFolder("select-all-bench");

  {
    // The module is linked in, not loaded by the host, so it is sent the messages the host would
    // send: 1 once, 3 for the new drawing (which attaches the selection filter).
    const LinkedModuleDrawing module(
        [](BvApDocument*& document) { return bvDocManagerPtr()->newDocument(nullptr, &document); });
    if (!module.ok())
      return 1;
    g_document = module.document();
    fillModelSpace();
    int notesOnly = 2;
    if (!noteModuleSelectEntType(true, notesOnly))
      return 1;

    InitializeInterleaved(argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string median = "/repeats:" + std::to_string(kRepetitions) + "_median";
    const double selectAll =
        reporter.realTimes["BM_SelectAllThroughTheFilter/iterations:10" + median];
    const double pass = reporter.realTimes["BM_OpenClosePass/iterations:5" + median];
    if (selectAll > 0 && pass > 0)
      std::printf("ratio select_all_filter_vs_open_pass %.3f\n", selectAll / pass);
  }
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

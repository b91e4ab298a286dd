// The undo of an ERASE of 10 000 notes (selected with AI_SELALL, a command that changes nothing
// and so is no undo group), and its redo, each against the ERASE itself, with the module linked
// in and following every change through its reactors. The three are repeated in random order,
// so that they meet the same load of the machine, and the ratios are of their medians. Each run
// leaves every note in the drawing, as it found it.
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
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 10000;

BvApDocument* g_document = nullptr;
std::vector<BvDbObjectId> g_notes;

void fillModelSpace() {
  const LockedDocument lock(g_document);
  BvDbObjectPointer<BvDbBlockTableRecord> space(g_document->database()->currentSpaceId(),
                                                BvDb::kForWrite);
  if (!space)
    std::abort();
  for (int index = 0; index < kNotes; ++index) {
    const double y = index;
    auto* note = new QXNoteLine();
    note->SetID(std::to_wstring(index + 1));
    note->SetStartPoint({0, y, 0});
    note->SetEndPoint({1, y, 0});
    BvDbObjectId id;
    if (space->appendBvDbEntity(id, note) != Bvad::eOk)
      std::abort();
    g_notes.push_back(id);
    (void)note->close();
  }
}

void run(const wchar_t* command) {
  const BvTranscriptCapture quiet;
  (void)bvedRunCommand(command, true);
}

// Whether every note is erased, or none; a run that found the drawing otherwise would measure
// something else.
void checkNotesErased(bool erased) {
  for (const BvDbObjectId& id : g_notes)
    if (id.isErased() != erased)
      std::abort();
}

// AI_SELALL, then ERASE of what it selected.
void selectAllAndErase() {
  run(L"AI_SELALL");
  if (bvedPickfirstIds().length() != kNotes)
    std::abort();
  run(L"ERASE");
}

void BM_Erase(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    run(L"AI_SELALL");
    state.ResumeTiming();
    run(L"ERASE");
    state.PauseTiming();
    checkNotesErased(true);
    run(L"U");
    state.ResumeTiming();
  }
}

void BM_UndoErase(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    selectAllAndErase();
    state.ResumeTiming();
    run(L"U");
    state.PauseTiming();
    checkNotesErased(false);
    state.ResumeTiming();
  }
}

void BM_RedoErase(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    selectAllAndErase();
    run(L"U");
    state.ResumeTiming();
    run(L"REDO");
    state.PauseTiming();
    checkNotesErased(true);
    run(L"U");
    state.ResumeTiming();
  }
}

constexpr int kRepetitions = 9;

BENCHMARK(BM_Erase)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoErase)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RedoErase)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  const std::string folder = MakeBenchFolder("undo-erase-bench");

  {
    // The module is linked in, not loaded by the host, so it is sent the messages the host would
    // send: 1 once, 3 for the new drawing (which attaches its reactors and selection filter).
    const LinkedModuleDrawing module(
        [](BvApDocument*& document) { return bvDocManagerPtr()->newDocument(nullptr, &document); });
    if (!module.ok())
      return 1;
    g_document = module.document();
    fillModelSpace();

    InitializeInterleaved(argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string median = "/iterations:10/repeats:" + std::to_string(kRepetitions) + "_median";
    const double erase = reporter.realTimes["BM_Erase" + median];
    const double undo = reporter.realTimes["BM_UndoErase" + median];
    const double redo = reporter.realTimes["BM_RedoErase" + median];
    if (erase > 0 && undo > 0 && redo > 0) {
      std::printf("ratio undo_erase_vs_erase %.3f\n", undo / erase);
      std::printf("ratio redo_erase_vs_erase %.3f\n", redo / erase);
    }
  }
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

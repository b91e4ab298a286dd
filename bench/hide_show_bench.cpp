// QXNHIDE followed by QXNSHOW on a drawing of 100 000 notes, against one bare pass that opens
// every note for write and closes it again: what hiding and showing cost beyond touching each
// note once. The module is plugged in and the drawing opened as a document, as in the viewer.
#include "BenchDrawing.h"
#include "BenchFiles.h"
#include "LinkedModule.h"
#include "RecordingReporter.h"

#include <drawing/NoteCollection.h>
#include <frame/ModuleEntryPoint.h>
#include <store/record/TextEncoding.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvRxDynamicLinker.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kNotes = 100000;

BvApDocument* g_document = nullptr;

void BM_HideShow(benchmark::State& state) {
  for (auto _ : state) {
    (void)bvedRunCommand(L"QXNHIDE", true);
    (void)bvedRunCommand(L"QXNSHOW", true);
  }
}

// The notes' ids are taken once, outside the timing: the pass is the floor of touching them.
void BM_OpenClosePass(benchmark::State& state) {
  const BvArray<BvDbObjectId> notes = CollectNotes(g_document->database());
  if (notes.length() != kNotes)
    state.SkipWithError("the drawing did not open with every note");
  const LockedDocument lock(g_document);
  for (auto _ : state) {
    for (int index = 0; index < notes.length(); ++index) {
      BvDbObjectPointer<QXNoteBase> note(notes[index], BvDb::kForWrite);
      benchmark::DoNotOptimize(note.openStatus());
    }
  }
}

BENCHMARK(BM_HideShow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenClosePass)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  const std::string folder = MakeBenchFolder("hide-show-bench");
  const std::string drawingFile = MakeBenchDrawing(folder, kNotes).drawingFile;
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);

  {
    // The module is linked in, not loaded by the host, so it is sent the messages the host would
    // send a loaded module: 1 once, 3 for the opened drawing (which loads its notes).
    const LinkedModuleDrawing module([&drawingFile](BvApDocument*& document) {
      return bvDocManagerPtr()->openDocument(FromUtf8(drawingFile).c_str(), false, &document);
    });
    if (!module.ok())
      return 1;
    g_document = module.document();

    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double hideShow = reporter.realTimes["BM_HideShow/iterations:3"];
    const double pass = reporter.realTimes["BM_OpenClosePass/iterations:3"];
    if (pass > 0)
      std::printf("ratio hide_show_vs_collect %.3f\n", hideShow / pass);
  }
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

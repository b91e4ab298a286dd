// NextNoteId in a drawing of 100 000 notes whose changes the module follows (the database
// reactor attached), against one bare pass that opens every note for read, reads its ID and
// closes it. Each timed call is followed, untimed, by the append of a note with the new ID, as
// a creation command does.
#include "RecordingReporter.h"

#include <creation/NextNoteId.h>
#include <drawing/NoteCollection.h>
#include <hooks/CNoteDatabaseReactor.h>
#include <store/NoteStore.h>

#include <noteobject/QXNoteLine.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kNotes = 100000;

std::unique_ptr<BvDbDatabase> g_database;
CNoteDatabaseReactor g_reactor(GetNoteStore());

void appendNote(const BvString& id) {
  auto note = std::make_unique<QXNoteLine>();
  note->SetID(id);
  const BvDbObjectId model =
      BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(g_database.get());
  BvDbObjectPointer<BvDbBlockTableRecord> block(model, BvDb::kForWrite);
  BvDbObjectId noteId;
  if (!block || block->appendBvDbEntity(noteId, note.get()) != Bvad::eOk)
    std::abort();
  (void)note.release()->close();
}

void prepareDrawing() {
  g_database = std::make_unique<BvDbDatabase>();
  bvdbHostApplicationServices()->setWorkingDatabase(g_database.get());
  GetNoteStore().OpenDrawing(g_database.get());
  g_database->addReactor(&g_reactor);
  for (int index = 1; index <= kNotes; ++index)
    appendNote(std::to_wstring(index));
}

void BM_OnePass(benchmark::State& state) {
  for (auto _ : state) {
    int read = 0;
    for (const BvDbObjectId id : CollectNotes(g_database.get())) {
      BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
      if (note && !note->GetID().empty())
        ++read;
    }
    if (read < kNotes)
      state.SkipWithError("notes went missing");
  }
}

void BM_NextNoteId(benchmark::State& state) {
  // The first call in a drawing reads every note once.
  (void)NextNoteId(GetNoteStore());
  for (auto _ : state) {
    const BvString id = NextNoteId(GetNoteStore());
    state.PauseTiming();
    appendNote(id);
    state.ResumeTiming();
  }
  if (NextNoteId(GetNoteStore()) != std::to_wstring(kNotes + state.iterations() + 1))
    state.SkipWithError("the ID index lost track of the appended notes");
}

BENCHMARK(BM_OnePass)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NextNoteId)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("preparing a drawing of %d notes...\n", kNotes);
  prepareDrawing();
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto time = [&](const std::string& name) {
    for (const auto& [runName, realTime] : reporter.realTimes)
      if (runName == name || runName.rfind(name + "/", 0) == 0)
        return realTime;
    return 0.0;
  };
  // Both in the benchmarks' own units: milliseconds and microseconds.
  const double onePass = time("BM_OnePass") * 1000.0;
  if (onePass > 0)
    std::printf("ratio next_note_id_vs_one_pass %.6f\n", time("BM_NextNoteId") / onePass);
  g_database->removeReactor(&g_reactor);
  GetNoteStore().DropDrawing(g_database.get());
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
  g_database.reset();
  benchmark::Shutdown();
  return 0;
}

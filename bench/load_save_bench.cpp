// SaveNotes and LoadNotes on drawings of 10 000 and 100 000 notes in model space and layouts,
// against bare JsonCpp parsing and compact writing of the same data file's JSON text. The
// timed save is the second one, after 1 % of the notes moved; the timed load reads that file.
#include "BenchDrawing.h"
#include "BenchFiles.h"
#include "RecordingReporter.h"

#include <drawing/NoteCollection.h>
#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/load/NoteLoad.h>
#include <store/record/TextEncoding.h>
#include <store/save/NoteSave.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGeMatrix3d.h>

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSmall = 10000;
constexpr int kLarge = 100000;
constexpr int kChangedEvery = 100;  // 1 % of the notes move between the two saves

std::string g_folder;

// A bench drawing with the file of its first save and that file's JSON text.
struct SavedDrawing {
  BenchDrawing drawing;
  std::vector<BvDbObjectId> changedNotes;
  std::string firstSaveBytes;
  std::string jsonText;
  bool moved = false;
};

std::map<int, SavedDrawing> g_drawings;

void activate(SavedDrawing& saved) {
  bvdbHostApplicationServices()->setWorkingDatabase(saved.drawing.database.get());
}

SavedDrawing& drawingOf(int count) {
  SavedDrawing& saved = g_drawings[count];
  if (saved.drawing.database) {
    activate(saved);
    return saved;
  }
  saved.drawing = MakeBenchDrawing(g_folder + "/" + std::to_string(count), count);
  for (size_t index = 0; index < saved.drawing.notes.size(); index += kChangedEvery)
    saved.changedNotes.push_back(saved.drawing.notes[index]);
  saved.firstSaveBytes = ReadWholeFile(saved.drawing.dataFile);
  TextReadOutcome read = ReadDataText(FromUtf8(saved.drawing.dataFile));
  if (!read)
    std::abort();
  saved.jsonText = std::move(read.text);
  return saved;
}

// Moves the changed notes there or back, so that each save finds them changed against the file
// of the first save.
void moveChangedNotes(SavedDrawing& drawing) {
  drawing.moved = !drawing.moved;
  const BvGeMatrix3d shift =
      BvGeMatrix3d::translation(BvGeVector3d(drawing.moved ? 2.0 : 3.0, 0, 0));
  for (const BvDbObjectId& id : drawing.changedNotes) {
    BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
    (void)note->transformBy(shift);
  }
}

void BM_SaveChanged(benchmark::State& state) {
  SavedDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
  NoteStore& store = *drawing.drawing.store;
  for (auto _ : state) {
    state.PauseTiming();
    WriteWholeFile(drawing.drawing.dataFile, drawing.firstSaveBytes);
    moveChangedNotes(drawing);
    state.ResumeTiming();
    if (!SaveNotes(store, WorkingDatabase(), {}))
      state.SkipWithError("the save wrote nothing");
  }
}

// Each load reads the saved drawing file afresh (it holds the layouts but no notes), and
// checks that every note was placed. What the store keeps of the drawing is let go within the
// time, as closing the drawing would, so that the load pays for the document it keeps.
void BM_LoadNotes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SavedDrawing& saved = drawingOf(count);
  const BvString fileName = FromUtf8(saved.drawing.drawingFile);
  NoteStore store;
  for (auto _ : state) {
    state.PauseTiming();
    auto opened = std::make_unique<BvDbDatabase>(false);
    if (opened->readDwgFile(fileName.c_str()) != Bvad::eOk)
      std::abort();
    bvdbHostApplicationServices()->setWorkingDatabase(opened.get());
    state.ResumeTiming();
    if (!LoadNotes(store, {}))
      state.SkipWithError("the load failed");
    state.PauseTiming();
    const bool everyNotePlaced = CollectNotes(opened.get()).length() == count;
    state.ResumeTiming();
    store.DropDrawing(opened.get());
    state.PauseTiming();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    opened.reset();
    if (!everyNotePlaced) {
      state.SkipWithError("the load did not place every note");
      break;
    }
    state.ResumeTiming();
  }
  activate(saved);
}

void BM_JsonParse(benchmark::State& state) {
  const SavedDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Json::Value root;
    if (!Json::Reader().parse(drawing.jsonText.data(),
                              drawing.jsonText.data() + drawing.jsonText.size(), root, false))
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
}

void BM_JsonWrite(benchmark::State& state) {
  const SavedDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
  Json::Value root;
  (void)Json::Reader().parse(drawing.jsonText, root, false);
  for (auto _ : state) {
    std::string text = Json::FastWriter().write(root);
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK(BM_JsonParse)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWrite)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChanged)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadNotes)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  g_folder = MakeBenchFolder("load-save-bench");

  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The time of the named benchmark at that count (its name may go on with the iterations).
  auto time = [&](const char* name, int count) {
    const std::string prefix = std::string(name) + "/" + std::to_string(count);
    for (const auto& [runName, realTime] : reporter.realTimes)
      if (runName == prefix || runName.rfind(prefix + "/", 0) == 0)
        return realTime;
    return 0.0;
  };
  // The figures of the large drawing carry the plain names; those of the small one end in _10k.
  for (const int count : {kSmall, kLarge}) {
    const char* suffix = count == kSmall ? "_10k" : "";
    const double parse = time("BM_JsonParse", count);
    const double roundTrip = parse + time("BM_JsonWrite", count);
    std::printf("notes %d data_file_bytes %zu\n", count, g_drawings[count].firstSaveBytes.size());
    if (roundTrip > 0)
      std::printf("ratio save_vs_json_roundtrip%s %.3f\n", suffix,
                  time("BM_SaveChanged", count) / roundTrip);
    if (parse > 0)
      std::printf("ratio load_vs_json_parse%s %.3f\n", suffix, time("BM_LoadNotes", count) / parse);
  }
  if (time("BM_SaveChanged", kSmall) > 0)
    std::printf("ratio save_growth_10x %.3f\n",
                time("BM_SaveChanged", kLarge) / time("BM_SaveChanged", kSmall));
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
  g_drawings.clear();
  std::filesystem::remove_all(g_folder);
  benchmark::Shutdown();
  return 0;
}

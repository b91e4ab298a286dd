// One cloud note of 1 000 000 points: ReadNoteFile against a bare JsonCpp parse of the same JSON
// text, and opening the drawing (LoadNotes) and saving it after a move (SaveNotes) against a
// parse and a compact write of that text. Long point lists must cost time in proportion to
// their length, as the JSON library's own work does.
#include "BenchFiles.h"
#include "RecordingReporter.h"

#include <drawing/WorkingDatabase.h>
#include <notekind/NoteTypeNames.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/load/NoteLoad.h>
#include <store/record/PointText.h>
#include <store/record/TextEncoding.h>
#include <store/save/NoteSave.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGeMatrix3d.h>

#include <drawing/NoteCollection.h>

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPointCount = 1000000;

// Filled first in main, because both path functions below build on it.
std::string g_folder;
// The same document in two forms: this is the compact text for the bare JsonCpp benchmarks, while
// g_dataFileBytes is the data file exactly as WriteDataDocument left it, to be put back before
// each load.
std::string g_jsonText;
std::string g_dataFileBytes;

std::string drawingPath() { return g_folder + "/plan.dwg"; }
std::string dataFilePath() { return ToUtf8(DataFilePathFor(FromUtf8(drawingPath()))); }

// A closed cloud in model space whose vertices walk along a wave.
Json::Value makeDocument() {
  Json::Value note;
  note["noteType"] = std::string(NoteTypeName(NoteTypeCloudLine));
  note["localId"] = "1";
  note["userId"] = 1000;
  note["state"] = 1;
  note["noteVersion"] = 1;
  Json::Value& content = note["content"];
  content["spacename"] = "70";
  content["layoutname"] = "Model";
  content["lineweight"] = 4.0;
  content["linetype"] = "Continuous";
  content["linecolor"] = 1;
  content["closed"] = 1;
  Json::Value& points = content["ptlist"];
  // x grows by 0.25 a point while y climbs from 0 to 19.5 and drops back every 40 points: point 39
  // is (9.75, 19.5), point 40 is (10, 0).
  for (int i = 0; i < kPointCount; ++i)
    points.append(FormatPoint({i * 0.25, (i % 40) * 0.5, 0}));
  Json::Value root(Json::arrayValue);
  // append copies the note as it stands, so the points have to be in it by now.
  root.append(note);
  return root;
}

void writeDataFile() {
  // The data file's folder is decided by DataFilePathFor and may not exist yet.
  std::filesystem::create_directories(std::filesystem::path(dataFilePath()).parent_path());
  const Json::Value root = makeDocument();
  if (!WriteDataDocument(FromUtf8(dataFilePath()), root)) {
    std::cerr << "cannot write the data file\n";
    std::exit(1);
  }
  g_jsonText = Json::FastWriter().write(root);
  g_dataFileBytes = ReadWholeFile(dataFilePath());
}

void BM_ReadNoteFile(benchmark::State& state) {
  const BvString path = FromUtf8(dataFilePath());
  const NoteFileOwner owner{nullptr, FromUtf8(g_folder + "/")};
  for (auto _ : state) {
    NoteStore store;
    const ReadOutcome read = store.ReadNoteFile(path, owner);
    const std::vector<NoteRecord>& records = read.notes.records;
    // A read that lost the note or some of its points would otherwise pass for a fast one.
    // SkipWithError only marks the run as failed; the rest of this pass still executes.
    if (!read || records.size() != 1 || records[0].ptlist.length() != kPointCount)
      state.SkipWithError("ReadNoteFile failed");
    benchmark::DoNotOptimize(records.data());
  }
}

void BM_JsonCppParse(benchmark::State& state) {
  for (auto _ : state) {
    // Made inside the loop, so freeing the million-point tree is part of the measured time, as
    // freeing the records is in BM_ReadNoteFile.
    Json::Value root;
    if (!Json::Reader().parse(g_jsonText.data(), g_jsonText.data() + g_jsonText.size(), root,
                              false))
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
}

void BM_JsonCppWrite(benchmark::State& state) {
  // Parsed once before the loop, so that only the writing is timed.
  Json::Value root;
  (void)Json::Reader().parse(g_jsonText, root, false);
  for (auto _ : state) {
    std::string text = Json::FastWriter().write(root);
    benchmark::DoNotOptimize(text);
  }
}

// Opens the drawing afresh (its file holds no notes), loads the cloud, moves it and saves.
void BM_OpenMoveSave(benchmark::State& state) {
  const BvString fileName = FromUtf8(drawingPath());
  const BvGeMatrix3d shift = BvGeMatrix3d::translation(BvGeVector3d(2.0, 0, 0));
  for (auto _ : state) {
    state.PauseTiming();
    // The save of the previous pass replaced the data file with the moved cloud; putting the first
    // bytes back makes each pass load the same input.
    WriteWholeFile(dataFilePath(), g_dataFileBytes);
    auto database = std::make_unique<BvDbDatabase>();
    (void)database->saveAs(fileName.c_str());
    bvdbHostApplicationServices()->setWorkingDatabase(database.get());
    // A new store for each pass, so nothing kept from the last load can shorten this one. It is
    // destroyed at the end of the body, after timing has resumed, so its teardown counts while
    // that of the database does not.
    NoteStore store;
    state.ResumeTiming();
    if (!LoadNotes(store, {}))
      state.SkipWithError("the load failed");
    // The move gives the save a changed note to write. Each note is closed again at the end of its
    // turn, before SaveNotes runs.
    for (const BvDbObjectId& id : CollectNotes(database.get())) {
      BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
      (void)note->transformBy(shift);
    }
    if (!SaveNotes(store, WorkingDatabase(), {}))
      state.SkipWithError("the save wrote nothing");
    state.PauseTiming();
    // Detached before the database is freed, so that the host is not left pointing at a deleted
    // one.
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    database.reset();
    state.ResumeTiming();
  }
}

// The four share one time unit because the reporter keeps each time in its run's own unit, and
// main divides them by one another.
BENCHMARK(BM_ReadNoteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonCppParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonCppWrite)->Unit(benchmark::kMillisecond);
// A fixed count, which also lengthens the reported name to "BM_OpenMoveSave/iterations:3"; the
// other three leave the count to the library.
BENCHMARK(BM_OpenMoveSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  g_folder = MakeBenchFolder("long-list-bench");
  // Has to come before the runs, which read the globals and the file it fills in.
  writeDataFile();

  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The time of the named benchmark (its name may go on with the iterations).
  auto time = [&](const std::string& name) {
    // The slash keeps a name from matching a longer one that merely begins with it.
    for (const auto& [runName, realTime] : reporter.realTimes)
      if (runName == name || runName.rfind(name + "/", 0) == 0)
        return realTime;
    // A benchmark left out by a command line filter has no time; the checks for > 0 below then
    // avoid dividing by it.
    return 0.0;
  };
  const double parse = time("BM_JsonCppParse");
  // The yardstick for open and save together: a parse of 40 ms and a write of 60 ms would make it
  // 100 ms.
  const double roundTrip = parse + time("BM_JsonCppWrite");
  std::printf("points %d data_file_bytes %zu\n", kPointCount, g_dataFileBytes.size());
  if (parse > 0)
    std::printf("ratio long_point_list_vs_jsoncpp_parse %.3f\n", time("BM_ReadNoteFile") / parse);
  if (roundTrip > 0)
    std::printf("ratio long_point_list_open_save_vs_jsoncpp_roundtrip %.3f\n",
                time("BM_OpenMoveSave") / roundTrip);
  std::filesystem::remove_all(g_folder);
  benchmark::Shutdown();
  return 0;
}

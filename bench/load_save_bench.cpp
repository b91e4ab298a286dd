// SaveNotes and LoadNotes on drawings of 10 000 and 100 000 notes in model space and layouts,
// against bare JsonCpp parsing and compact writing of the same data file's JSON text. The
// timed save is the second one, after 1 % of the notes moved; the timed load reads that file.
#include "RecordingReporter.h"

#include <store/NoteStore.h>

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvGeMatrix3d.h>
#include <bvad/BvHostSettings.h>

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSmall = 10000;
constexpr int kLarge = 100000;
constexpr int kChangedEvery = 100;  // 1 % of the notes move between the two saves

std::string g_folder;

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One drawn note of each kind in turn.
std::unique_ptr<QXNoteBase> makeNote(int index) {
  const double x = index * 1.25;
  const BvGePoint3d start(x, 1, 0), end(x + 4, 3, 0);
  switch (index % 8) {
    case 0: {
      auto note = std::make_unique<QXNoteLine>();
      note->SetStartPoint(start);
      note->SetEndPoint(end);
      return note;
    }
    case 1: {
      auto note = std::make_unique<QXNoteArrow>();
      note->SetStartPoint(start);
      note->SetEndPoint(end);
      return note;
    }
    case 2:
    case 3: {
      std::unique_ptr<QXNoteRect> note;
      if (index % 8 == 2)
        note = std::make_unique<QXNoteRect>();
      else
        note = std::make_unique<QXNoteEllipse>();
      note->SetPoint(start, end);
      note->SetRotation(0.1);
      return note;
    }
    case 4:
    case 5: {
      std::unique_ptr<QXNoteHandDrawLine> note;
      if (index % 8 == 4)
        note = std::make_unique<QXNoteHandDrawLine>();
      else
        note = std::make_unique<QXNoteCloudLine>();
      BvArray<BvGePoint3d> points;
      for (int i = 0; i < 6; ++i)
        points.append(BvGePoint3d(x + i, i % 2, 0));
      note->SetPointList(points);
      return note;
    }
    case 6: {
      auto note = std::make_unique<QXNoteText>();
      note->SetText(L"검토 메모 " + std::to_wstring(index));
      note->SetTextPosition(start);
      return note;
    }
    default: {
      auto note = std::make_unique<QXNoteLeader>();
      note->SetText(L"지시선 " + std::to_wstring(index));
      note->SetTextPosition(end);
      note->SetLeaderPoint(start);
      return note;
    }
  }
}

// A titled drawing with its notes spread over model space and two layouts.
struct BenchDrawing {
  std::unique_ptr<BvDbDatabase> database;
  std::vector<BvDbObjectId> changedNotes;
  std::string firstSaveBytes;  // the data file after the first save
  std::string jsonText;        // its JSON text
  std::string dataFile;
  bool moved = false;
};

std::map<int, BenchDrawing> g_drawings;

void activate(BenchDrawing& drawing) {
  bvdbHostApplicationServices()->setWorkingDatabase(drawing.database.get());
}

BenchDrawing& drawingOf(int count) {
  BenchDrawing& drawing = g_drawings[count];
  if (drawing.database) {
    activate(drawing);
    return drawing;
  }
  const std::string folder = g_folder + "/" + std::to_string(count);
  std::filesystem::create_directories(folder);
  drawing.database = std::make_unique<BvDbDatabase>();
  (void)drawing.database->saveAs(NoteStore::FromUtf8(folder + "/plan.dwg").c_str());
  activate(drawing);
  BvDbObjectId layoutId, secondLayout;
  (void)bvdbHostApplicationServices()->layoutManager()->createLayout(L"Layout2", layoutId,
                                                                     secondLayout);
  const BvDbObjectId blocks[] = {
      BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(drawing.database.get()),
      BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(drawing.database.get()),
      secondLayout};
  for (int index = 0; index < count; ++index) {
    std::unique_ptr<QXNoteBase> note = makeNote(index);
    note->SetID(std::to_wstring(index + 1));
    BvDbObjectPointer<BvDbBlockTableRecord> block(blocks[index % 5 == 0 ? 1 + index % 2 : 0],
                                                  BvDb::kForWrite);
    BvDbObjectId noteId;
    if (block->appendBvDbEntity(noteId, note.get()) != Bvad::eOk)
      std::abort();
    (void)note.release()->close();
    if (index % kChangedEvery == 0)
      drawing.changedNotes.push_back(noteId);
  }
  NoteStore store;
  if (!store.SaveNotes({}))
    std::abort();
  drawing.dataFile = NoteStore::ToUtf8(NoteStore::GetDataFilePath(false));
  drawing.firstSaveBytes = readFile(drawing.dataFile);
  if (NoteStore::ReadDataText(NoteStore::FromUtf8(drawing.dataFile), drawing.jsonText) !=
      DataReadStatus::kOk)
    std::abort();
  return drawing;
}

// Moves the changed notes there or back, so that each save finds them changed against the file
// of the first save.
void moveChangedNotes(BenchDrawing& drawing) {
  drawing.moved = !drawing.moved;
  const BvGeMatrix3d shift =
      BvGeMatrix3d::translation(BvGeVector3d(drawing.moved ? 2.0 : 3.0, 0, 0));
  for (const BvDbObjectId& id : drawing.changedNotes) {
    BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
    (void)note->transformBy(shift);
  }
}

void BM_SaveChanged(benchmark::State& state) {
  BenchDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
  NoteStore store;
  for (auto _ : state) {
    state.PauseTiming();
    writeFile(drawing.dataFile, drawing.firstSaveBytes);
    moveChangedNotes(drawing);
    state.ResumeTiming();
    if (!store.SaveNotes({}))
      state.SkipWithError("the save wrote nothing");
  }
}

// Each load opens the saved drawing afresh: an empty drawing of the same file name, as the
// drawing file holds no notes.
void BM_LoadNotes(benchmark::State& state) {
  BenchDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
  BvString fileName;
  (void)drawing.database->getFilename(fileName);
  NoteStore store;
  for (auto _ : state) {
    state.PauseTiming();
    auto opened = std::make_unique<BvDbDatabase>();
    (void)opened->saveAs(fileName.c_str());
    bvdbHostApplicationServices()->setWorkingDatabase(opened.get());
    state.ResumeTiming();
    if (!store.LoadNotes({}))
      state.SkipWithError("the load failed");
    state.PauseTiming();
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    opened.reset();
    state.ResumeTiming();
  }
  activate(drawing);
}

void BM_JsonParse(benchmark::State& state) {
  const BenchDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Json::Value root;
    if (!Json::Reader().parse(drawing.jsonText.data(),
                              drawing.jsonText.data() + drawing.jsonText.size(), root, false))
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
}

void BM_JsonWrite(benchmark::State& state) {
  const BenchDrawing& drawing = drawingOf(static_cast<int>(state.range(0)));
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
  char pattern[] = "/tmp/qxn-load-save-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr)
    return 1;
  g_folder = pattern;
  BvHostSettings::instance().useFile(g_folder + "/settings.ini");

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

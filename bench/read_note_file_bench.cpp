// ReadNoteFile on data files of 10 000 and 100 000 mixed notes, against a bare JsonCpp parse
// of the same JSON text; prints the time ratio and the peak memory of each, measured in a
// process of its own.
#include "BenchFiles.h"
#include "RecordingReporter.h"

#include <drawing/WorkingDatabase.h>
#include <notekind/NoteTypeNames.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/record/PointText.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvHostSettings.h>

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

// Must agree with the Arg values of both benchmarks, because main builds the result names from
// these counts.
constexpr int kNoteCounts[] = {10000, 100000};
constexpr char kMeasureOption[] = "--measure-peak";

// The root of the files of both sizes. A child process starts with this empty and gets it as an
// argument.
std::string g_folder;

// For each count, note.b is the file WriteDataDocument writes and note.a the same notes as plain
// JSON, for instance under 10000/.
std::string encodedPath(int count) { return g_folder + "/" + std::to_string(count) + "/note.b"; }
std::string plainPath(int count) { return g_folder + "/" + std::to_string(count) + "/note.a"; }

// prefix followed by the number.
std::string numbered(const char* prefix, int number) {
  std::string text = prefix;
  text += std::to_string(number);
  return text;
}

std::string point(double x, double y) { return FormatPoint({x, y, 0}); }

// One note of each kind in turn, with the members a real drawing's notes have.
Json::Value makeNote(int index) {
  Json::Value note;
  // The kinds take turns, so both file sizes hold nearly equal shares of each.
  const auto type = static_cast<NoteType>(index % kNoteTypeCount);
  note["noteType"] = std::string(NoteTypeName(type));
  note["localId"] = std::to_string(index + 1);
  note["userId"] = 1000 + index;
  note["state"] = 1;
  note["noteVersion"] = 1;
  Json::Value& content = note["content"];
  content["spacename"] = "70";
  content["layoutname"] = index % 3 == 0 ? "Layout1" : "Model";
  const double x = index * 1.25;
  if (IsMediaNoteType(type)) {
    content["linecolor"] = 3;
    content["position"] = point(x, 7.5);
    Json::Value& files = content["content"];
    // A voice note gets one file entry, the other media kinds three.
    for (int file = 0; file < (type == NoteTypeVoice ? 1 : 3); ++file) {
      Json::Value entry;
      entry["path"] = numbered("media", index * 10 + file) + ".jpg";
      // Ten numbers are set aside for each note, so keys do not repeat between notes: file 2 of
      // note 12 gets key-122.
      entry["fileKey"] = numbered("key-", index * 10 + file);
      // Text outside ASCII makes multi-byte UTF-8 part of what both readers must handle.
      entry["comment"] = numbered("현장 사진 ", file);
      entry["coverPath"] = numbered("cover", file) + ".jpg";
      entry["coverKey"] = numbered("cover-", index * 10 + file);
      entry["second"] = 12.5 + file;
      files.append(entry);
    }
    // Media notes end here, without the line, hatch and point members set below.
    return note;
  }
  content["lineweight"] = 4.0;
  content["linetype"] = "Continuous";
  content["linecolor"] = 1;
  content["hatchcolor"] = 2;
  content["drawbackground"] = 0;
  content["ptstart"] = point(x, 10);
  content["ptend"] = point(x + 100, 80);
  content["rotation"] = 0.25;
  if (type == NoteTypeText || type == NoteTypeLeader) {
    content["text"] = numbered("검토 의견 ", index) + ": dimension check";
    content["textcolor"] = 7;
    content["textsize"] = 3.5;
    content["textposition"] = point(x, 20);
  }
  if (type == NoteTypeHandDrawLine || type == NoteTypeCloudLine) {
    content["closed"] = 1;
    Json::Value& points = content["ptlist"];
    // Twenty points make these two kinds the ones with a long list; y rises from 0 to 9.5.
    for (int p = 0; p < 20; ++p)
      points.append(point(x + p, p * 0.5));
  }
  return note;
}

// Writes one tree in both forms, so that the two benchmarks read the same notes.
void writeDataFiles() {
  for (const int count : kNoteCounts) {
    std::filesystem::create_directories(g_folder + "/" + std::to_string(count));
    Json::Value root(Json::arrayValue);
    for (int i = 0; i < count; ++i)
      root.append(makeNote(i));
    if (!WriteDataDocument(FromUtf8(encodedPath(count)), root)) {
      std::cerr << "cannot write the data file\n";
      std::exit(1);
    }
    // The temporary stream is flushed and closed at the end of the statement, before anything
    // reads the file.
    std::ofstream(plainPath(count), std::ios::binary) << Json::FastWriter().write(root);
  }
}

void BM_ReadNoteFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const BvString path = FromUtf8(encodedPath(count));
  const BvString noteFolder = FromUtf8(g_folder + "/");
  for (auto _ : state) {
    // A new store for each iteration, so no read can build on what an earlier one left in it.
    // Making and destroying it is timed too.
    NoteStore store;
    const ReadOutcome read = store.ReadNoteFile(path, NoteFileOwner{WorkingDatabase(), noteFolder});
    if (!read)
      state.SkipWithError("ReadNoteFile failed");
    benchmark::DoNotOptimize(read.notes.records.data());
  }
}

void BM_JsonCppParse(benchmark::State& state) {
  // The file is loaded before the loop, so this side times the parse alone, while ReadNoteFile
  // starts from the path each time.
  const std::string text = ReadWholeFile(plainPath(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    Json::Value root;
    Json::Reader reader;
    // The last argument tells JsonCpp not to collect comments.
    if (!reader.parse(text.data(), text.data() + text.size(), root, false))
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
}

BENCHMARK(BM_ReadNoteFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonCppParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

long peakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // VmHWM is the kernel's high-water mark of resident memory, in kilobytes. The number is read
    // after the six characters of the label: "VmHWM:   5120 kB" gives 5120.
    if (line.rfind("VmHWM:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Child mode: one read in a fresh process, then its peak resident memory on standard output.
int measureInThisProcess(const std::string& kind, int count) {
  if (kind == "read_note_file") {
    NoteStore store;
    if (!store.ReadNoteFile(FromUtf8(encodedPath(count)),
                            NoteFileOwner{nullptr, FromUtf8(g_folder + "/")}))
      return 1;
  } else {
    // The text stays in memory during the parse and so counts towards this peak.
    const std::string text = ReadWholeFile(plainPath(count));
    Json::Value root;
    if (!Json::Reader().parse(text.data(), text.data() + text.size(), root, false))
      return 1;
  }
  // The parent takes this number from the pipe, so nothing else may be printed before it in child
  // mode.
  std::printf("%ld\n", peakResidentKilobytes());
  return 0;
}

// Forks and executes this program in child mode, so that each figure has a process of its own.
long measurePeakInChild(const std::string& kind, int count) {
  int fds[2];
  if (pipe(fds) != 0)
    return -1;
  const pid_t child = fork();
  if (child == 0) {
    // Standard output becomes the pipe's write end and stays so across execl; the two original
    // descriptors are then no longer needed.
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    const std::string countText = std::to_string(count);
    // Runs the same executable again. With the program name there are five arguments, which is the
    // count main tests for.
    execl("/proc/self/exe", "read_note_file_bench", kMeasureOption, g_folder.c_str(), kind.c_str(),
          countText.c_str(), static_cast<char*>(nullptr));
    // Reached if execl fails. _exit skips flushing the output buffers copied from the parent,
    // which would otherwise end up in the pipe.
    _exit(127);
  }
  // While the parent holds a write end, read would not see the end of the pipe if the child died
  // without printing.
  close(fds[1]);
  char buffer[64] = {};
  // One byte is left unread so that the zeroed buffer stays terminated for strtol.
  const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  int status = 0;
  // Comes after the read and collects the child, so no zombie is left and its exit status can be
  // checked.
  waitpid(child, &status, 0);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return std::strtol(buffer, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  // Tested first, so a child neither makes a folder nor writes data files, but uses those of its
  // parent.
  if (argc == 5 && std::string(argv[1]) == kMeasureOption) {
    g_folder = argv[2];
    BvHostSettings::instance().useFile(g_folder + "/settings.ini");
    return measureInThisProcess(argv[3], std::atoi(argv[4]));
  }
  g_folder = MakeBenchFolder("read-note-file-bench");
  writeDataFiles();

  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const int count : kNoteCounts) {
    // Gives the names of benchmarks registered with Arg, such as BM_ReadNoteFile/10000.
    const std::string suffix = numbered("/", count);
    const double ours = reporter.realTimes["BM_ReadNoteFile" + suffix];
    const double reference = reporter.realTimes["BM_JsonCppParse" + suffix];
    std::printf("notes %d data_file_bytes %ju\n", count,
                static_cast<std::uintmax_t>(std::filesystem::file_size(encodedPath(count))));
    if (reference > 0)
      std::printf("ratio read_note_file_vs_jsoncpp_parse %.3f (%d notes)\n", ours / reference,
                  count);
    std::printf("peak_rss_kb read_note_file %ld (%d notes)\n",
                measurePeakInChild("read_note_file", count), count);
    std::printf("peak_rss_kb jsoncpp_parse %ld (%d notes)\n",
                measurePeakInChild("jsoncpp_parse", count), count);
  }
  // The children read the files too, so the folder goes after the last peak is measured.
  std::filesystem::remove_all(g_folder);
  benchmark::Shutdown();
  return 0;
}

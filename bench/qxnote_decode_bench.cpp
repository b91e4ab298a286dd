// What `qxnote decode` does before it prints, on the data file of a drawing of 100 000 notes:
// reading and decrypting the file, then checking its text without a document; against the read
// and decryption alone. The check by a full parse, as decode did before, is measured beside it.
#include "BenchDrawing.h"
#include "BenchFiles.h"
#include "DecodedTextCheck.h"
#include "RecordingReporter.h"

#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvDbHostApplicationServices.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kNotes = 100000;

std::string g_dataFile;

TextReadOutcome readText() {
  TextReadOutcome read = ReadDataText(FromUtf8(g_dataFile));
  if (!read)
    std::abort();
  return read;
}

void BM_Read(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(readText().text.size());
}

void BM_ReadAndCheck(benchmark::State& state) {
  for (auto _ : state) {
    const TextReadOutcome read = readText();
    if (CheckDecodedText(read.text) != DataReadStatus::kOk)
      state.SkipWithError("the data file's text does not check");
  }
}

void BM_ReadAndParse(benchmark::State& state) {
  for (auto _ : state) {
    const TextReadOutcome read = readText();
    if (ParseDataDocument(read.text).status != DataReadStatus::kOk)
      state.SkipWithError("the data file's text does not parse");
  }
}

BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadAndCheck)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadAndParse)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = MakeBenchFolder("qxnote-decode-bench");
  g_dataFile = MakeBenchDrawing(folder, kNotes).dataFile;
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);

  std::printf("text_bytes %zu\n", readText().text.size());
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double read = reporter.realTimes["BM_Read/iterations:5"];
  const double check = reporter.realTimes["BM_ReadAndCheck/iterations:5"];
  const double parse = reporter.realTimes["BM_ReadAndParse/iterations:3"];
  if (read > 0) {
    std::printf("ratio qxnote_decode_vs_read %.3f\n", check / read);
    std::printf("ratio qxnote_decode_by_parse_vs_read %.3f\n", parse / read);
  }
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

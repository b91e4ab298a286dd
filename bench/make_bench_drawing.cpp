// Writes a bench drawing for the end-to-end benchmarks: FOLDER/plan.dwg with COUNT notes in its
// data file, and FOLDER/plan.json, the data file's JSON text, for the bare JsonCpp run.
#include "BenchDrawing.h"

#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvHostSettings.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) == "--help") {
    std::fprintf(argc == 2 ? stdout : stderr,
                 "usage: make_bench_drawing FOLDER COUNT\n"
                 "Writes FOLDER/plan.dwg with COUNT notes of the drawn kinds in its data file,\n"
                 "and FOLDER/plan.json holding the data file's JSON text.\n");
    return argc == 2 ? 0 : 2;
  }
  const std::string folder = argv[1];
  const int count = std::atoi(argv[2]);
  if (count <= 0) {
    std::fprintf(stderr, "make_bench_drawing: COUNT must be a positive number\n");
    return 2;
  }
  BvHostSettings::instance().useFile(folder + "/settings.ini");
  const BenchDrawing drawing = MakeBenchDrawing(folder, count);
  const TextReadOutcome read = ReadDataText(FromUtf8(drawing.dataFile));
  if (!read) {
    std::fprintf(stderr, "make_bench_drawing: cannot read back %s\n", drawing.dataFile.c_str());
    return 1;
  }
  std::ofstream(folder + "/plan.json", std::ios::binary) << read.text;
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
  std::printf("%s\n", drawing.dataFile.c_str());
  return 0;
}

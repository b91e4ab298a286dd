// Google Benchmark set up to run the repetitions of every benchmark in random order, so that
// the two sides of a ratio meet the machine's state alike, unless the command line says
// otherwise.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

inline void InitializeInterleaved(int argc, char** argv) {
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleaving);
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());
}

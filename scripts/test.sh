#!/usr/bin/env bash
# Checks the rooms' layering and the C++ formatting; builds everything with gcc,
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs every test; then
# builds the fuzz targets and what they read with (the host stand-ins, the note module, the store)
# with clang, instrumented for libFuzzer, and runs each for a short smoke run. The whole tree
# with clang is `cmake --build build/fuzz` (left out here to keep the run short on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_layering.py
bash scripts/check_format.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQXN_SANITIZE=ON -DQXN_TESTS=ON -DQXN_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
# The smoke time of each fuzz target is the CMake setting QXN_FUZZ_SMOKE_SECONDS (default 25).
CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DQXN_FUZZ=ON -DQXN_TESTS=OFF \
  -DQXN_WERROR=ON
cmake --build build/fuzz -j "$jobs" --target data_file_reader_fuzz note_decoder_fuzz \
  drawing_reader_fuzz
ctest --test-dir build/fuzz --output-on-failure -j "$jobs"

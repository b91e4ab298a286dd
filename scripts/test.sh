#!/usr/bin/env bash
# Checks the rooms' layering and the C++ formatting, then builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_layering.py
bash scripts/check_format.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQXN_SANITIZE=ON -DQXN_TESTS=ON -DQXN_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

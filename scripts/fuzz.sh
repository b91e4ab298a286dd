#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build/fuzz and runs each for SECONDS (default 60) on its corpus, all at once. New inputs stay
# in build/fuzz/fuzz/corpus; an input that breaks a target lands in build/fuzz/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/fuzz.sh [SECONDS]"
  echo "Runs the data-file reader, note decoder and drawing reader fuzz targets for SECONDS each."
}
if [[ "${1:-}" == "--help" || "${1:-}" == "-h" ]]; then
  usage
  exit 0
fi
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  usage >&2
  exit 2
fi

bash scripts/setup.sh
CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DQXN_FUZZ=ON -DQXN_TESTS=OFF \
  -DQXN_WERROR=ON >/dev/null
targets=(data_file_reader_fuzz note_decoder_fuzz drawing_reader_fuzz)
seeds=(data-file data-file drawing)
cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]}"

logs=$(mktemp -d)
pids=()
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  corpus="build/fuzz/fuzz/corpus/$target"
  artifacts="build/fuzz/fuzz/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz: $target for ${seconds}s (log: $logs/$target.log)"
  "build/fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" "build/fuzz/fuzz/seeds/${seeds[$i]}" >"$logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]} passed ($(grep -m1 'stat::number_of_executed_units' "$logs/${targets[$i]}.log" || true))"
  else
    echo "fuzz: ${targets[$i]} FAILED; see $logs/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"

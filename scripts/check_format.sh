#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file differs from what clang-format-14 makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if ((${#files[@]} == 0)); then
  echo "format: no tracked C++ files" >&2
  exit 1
fi
if report=$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1); then
  echo "format: ${#files[@]} files checked, all formatted"
  exit 0
fi
differing=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" |
  sort -u)
if [[ -z "$differing" ]]; then
  # clang-format failed for another reason (a missing file, a bad .clang-format): show it.
  echo "$report" >&2
  exit 1
fi
echo "format: files differ from clang-format-14 (run clang-format-14 -i on them):" >&2
sed 's/^/  /' <<<"$differing" >&2
exit 1

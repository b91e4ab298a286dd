#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed programs from there: the viewer
# must find its modules and their data files beside itself.
# Usage: install_test.sh BUILD_DIR [dxf]
# With "dxf", the installed viewer also opens a DXF through the importer installed beside it.
set -euo pipefail
build=$1
with_dxf=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
viewer="$prefix/bin/bvviewer"
for notice in LICENSE THIRD-PARTY.md; do
  [ -s "$prefix/share/doc/QXNoteKernel/$notice" ] || { echo "$notice was not installed"; exit 1; }
done

"$viewer" --version | grep -qx 'bvviewer [0-9.]*' || { echo "no version from $viewer"; exit 1; }
"$prefix/bin/qxnote" --version | grep -qx 'qxnote [0-9.]*' || { echo "no version from qxnote"; exit 1; }

cat >"$scratch/script.bvs" <<'SCRIPT'
QXNHIDE
QXNSHOW
@saveas plan.dwg
@close
@open plan.dwg
@notes
@export pdf plan.pdf
SCRIPT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch"
"$viewer" --strict --settings "$scratch/settings.ini" --script "$scratch/script.bvs" \
  >"$scratch/out.txt" 2>"$scratch/err.txt" || { cat "$scratch/out.txt" "$scratch/err.txt"; exit 1; }

fail() { echo "$1"; cat "$scratch/out.txt" "$scratch/err.txt"; exit 1; }
grep -q 'cannot load module' "$scratch/out.txt" && fail "the installed viewer did not find a module"
grep -q '^Unknown command' "$scratch/out.txt" && fail "the note module's commands are missing"
grep -qx 'notes: 0 (0 hidden)' "$scratch/out.txt" || fail "no note count"
# The review exchange library is installed beside the modules, where the viewer opens it.
grep -qx 'exported plan.pdf (0 notes)' "$scratch/out.txt" || fail "no PDF export"
# bvad.ini beside the module names an installed face: no line says that face is missing too.
grep -q 'AllInOneUni.shx' "$scratch/out.txt" && fail "the configured face was not found"
[ -s "$scratch/err.txt" ] && fail "the installed viewer wrote to standard error"
if [ "$with_dxf" = dxf ]; then
  # The smallest DXF: one line in the entities section.
  printf '0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n0\nENDSEC\n0\nEOF\n' \
    >"$scratch/plan.dxf"
  printf '@open plan.dxf\n@dump\n' >"$scratch/dxf.bvs"
  XDG_CACHE_HOME="$scratch/cache" "$viewer" --strict --settings "$scratch/settings.ini" \
    --script "$scratch/dxf.bvs" >"$scratch/out.txt" 2>"$scratch/err.txt" ||
    fail "the installed viewer did not open a DXF"
  grep -q '"class":"BvDbLine".*"endPoint":\[5.0,5.0,0.0\]' "$scratch/out.txt" ||
    fail "the DXF's line is missing"
fi
echo "installed into $prefix and ran from there"

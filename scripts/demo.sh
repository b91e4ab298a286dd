#!/usr/bin/env bash
# Builds the viewer and the modules in Release and runs the notes round trip headless:
# examples/notes-round-trip.bvs, on a drawing (a small floor plan) and data file made here; then
# creates one note of each drawn kind with examples/create-every-note.bvs. Everything goes into
# a folder of the user's own, qxn-notes-demo in $XDG_RUNTIME_DIR (or in $XDG_CACHE_HOME,
# ~/.cache by default, without one), so that two users or two runs never share it. Prints that
# folder and where the programs, the data file and the rendered PNGs are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/demo -DCMAKE_BUILD_TYPE=Release -DQXN_TESTS=OFF
cmake --build build/demo -j "$(nproc)"

bin=build/demo/bin
if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -w "$XDG_RUNTIME_DIR" ]; then
  demo="$XDG_RUNTIME_DIR/qxn-notes-demo"
else
  demo="${XDG_CACHE_HOME:-${HOME:?demo: neither XDG_RUNTIME_DIR nor HOME is set}/.cache}/qxn-notes-demo"
fi
case "$demo" in
  *[[:space:]]*)
    echo "demo: the demo folder \"$demo\" holds a blank, which a script's @render cannot take;" \
      "set XDG_RUNTIME_DIR or XDG_CACHE_HOME to a folder without one" >&2
    exit 1
    ;;
esac
settings="$demo/bvviewer.ini"
rm -rf -- "${demo:?}"
mkdir -p "$demo"

# The example scripts name the fixed folder /tmp/qxn-notes-demo; the demo runs copies that name
# its own.
examples="$demo/examples"
mkdir "$examples"
own=$(printf '%s' "$demo" | sed 's/[&|\\]/\\&/g')
for script in notes-demo-drawing.bvs notes-round-trip.bvs create-every-note.bvs; do
  sed "s|/tmp/qxn-notes-demo|$own|g" "examples/$script" > "$examples/$script"
done

# A Qt runtime folder of the demo's own when the session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$demo/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# The demo's settings: a note service secret of its own, which encodes its data file.
cat >"$settings" <<'INI'
[NoteService]
Secret=qxn notes demo secret
INI

# The floor plan, and the handles of its model space and of "Layout1" from its dump.
"$bin/bvviewer" --settings "$settings" --script "$examples/notes-demo-drawing.bvs" > "$demo/drawing.log"
model=$(sed -n 's/.*"handle":"\([0-9A-F]*\)","layout":"Model".*/\1/p' "$demo/drawing.log" | head -n 1)
layout=$(sed -n 's/.*"handle":"\([0-9A-F]*\)","layout":"Layout1".*/\1/p' "$demo/drawing.log" | head -n 1)
if [ -z "$model" ] || [ -z "$layout" ]; then
  echo "demo: the drawing's block handles were not found in $demo/drawing.log" >&2
  exit 1
fi

# Its data file: the example notes placed in those blocks, encoded with the demo's settings.
sed -e "s/@MODEL@/$model/g" -e "s/@LAYOUT1@/$layout/g" examples/notes-round-trip.json > "$demo/notes.json"
data=$("$bin/qxnote" --settings "$settings" path "$demo/plan.dwg")
mkdir -p "$(dirname "$data")"
"$bin/qxnote" --settings "$settings" encode "$demo/notes.json" "$data"

# The round trip.
"$bin/bvviewer" --settings "$settings" --script "$examples/notes-round-trip.bvs" | tee "$demo/round-trip.log"

# The data file after the save: the moved rectangle "13" is marked modified (state 2).
echo
"$bin/qxnote" --settings "$settings" list "$data"
echo
echo "Programs: $bin (bvviewer, qxnote, the modules)"
echo "Data file: $data"
echo "Rendered drawing: $demo/plan.png"

# Notes being made: one of each of the eight drawn kinds, saved and rendered.
echo
"$bin/bvviewer" --settings "$settings" --script "$examples/create-every-note.bvs" | tee "$demo/create.log"
echo
echo "Created notes: $demo/created.dwg, rendered: $demo/created.png"
echo
echo "Demo folder: $demo"

#!/usr/bin/env bash
# Runs the selection tour (examples/selection-tour.bvs) headless: makes FOLDER/plan.dwg and its
# data file with three notes, reads the handles the notes get when the viewer loads them, and
# runs the tour with them. BIN is the folder of bvviewer and qxnote (for example
# build/demo/bin after scripts/demo.sh); FOLDER defaults to /tmp/qxn-selection-demo.
set -euo pipefail
if [ $# -lt 1 ] || [ "$1" = "--help" ]; then
  echo "usage: examples/selection-tour.sh BIN [FOLDER]" >&2
  exit 2
fi
examples=$(cd "$(dirname "$0")" && pwd)
bin=$1
folder=${2:-/tmp/qxn-selection-demo}
mkdir -p "$folder"
# The viewer reads a script's relative paths from the script's folder, which is a scratch one.
folder=$(cd "$folder" && pwd)
settings="$folder/bvviewer.ini"
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

# run_viewer SCRIPT LOG: the viewer on SCRIPT of the scratch folder, its output into LOG there;
# on a failure that output is shown, since it says why.
run_viewer() {
  if ! "$bin/bvviewer" --settings "$settings" --script "$scratch/$1" > "$scratch/$2" 2>&1; then
    cat "$scratch/$2" >&2
    echo "selection tour: bvviewer failed on $1 (above)" >&2
    exit 1
  fi
}

# The drawing, and the handle of its model space.
sed "s|@FOLDER@|$folder|g" "$examples/selection-drawing.bvs" > "$scratch/drawing.bvs"
run_viewer drawing.bvs drawing.log
model=$(sed -n 's/.*"handle":"\([0-9A-F]*\)","layout":"Model".*/\1/p' "$scratch/drawing.log" | head -n 1)
if [ -z "$model" ]; then
  echo "selection tour: no model space handle in the drawing's dump" >&2
  exit 1
fi

# Its data file.
sed "s/@MODEL@/$model/g" "$examples/selection-notes.json" > "$scratch/notes.json"
data=$("$bin/qxnote" --settings "$settings" path "$folder/plan.dwg")
mkdir -p "$(dirname "$data")"
"$bin/qxnote" --settings "$settings" encode "$scratch/notes.json" "$data"

# The handles of the notes (by note ID) and of the entities (by class) once loaded.
printf '@set view 2d\n@open %s/plan.dwg\n@dump\n' "$folder" > "$scratch/handles.bvs"
run_viewer handles.bvs handles.log
note() { sed -n 's/.*"handle":"\([0-9A-F]*\)".*"id":"'"$1"'".*/\1/p' "$scratch/handles.log" | head -n 1; }
entity() { sed -n 's/.*"class":"'"$1"'","color":[0-9]*,.*"handle":"\([0-9A-F]*\)".*/\1/p' "$scratch/handles.log" | head -n 1; }
sed -e "s|@FOLDER@|$folder|g" -e "s/@LINENOTE@/$(note 1)/g" -e "s/@TEXTNOTE@/$(note 2)/g" \
  -e "s/@PICTURE@/$(note 3)/g" -e "s/@CIRCLE@/$(entity BvDbCircle)/g" \
  -e "s/@LINE@/$(entity BvDbLine)/g" "$examples/selection-tour.bvs" > "$scratch/tour.bvs"
"$bin/bvviewer" --settings "$settings" --script "$scratch/tour.bvs"

#!/usr/bin/env python3
"""Opening a drawing without a note folder looks through the identity records of the note
folders beside it. The viewer opens such a drawing among 500 drawings with notes (none of them
its own, so every record is read) against the same drawing alone in its folder, interleaved,
and prints the medians and `ratio open_with_siblings_vs_alone`."""

import argparse
import hashlib
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import uuid

SIBLINGS = 500


def note_folder(folder, name):
    return os.path.join(folder, hashlib.md5(name.encode("utf-8")).hexdigest())


def viewer_command(bin_dir, drawing):
    return [os.path.join(bin_dir, "bvviewer"), "--settings", "settings.ini", "--script",
            "run.bvs", drawing]


def run(command, cwd, environment):
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, env=environment, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def make_folders(bin_dir, scratch, environment):
    """A folder with the drawing alone, and one with it among SIBLINGS drawings with notes."""
    alone = os.path.join(scratch, "alone")
    crowd = os.path.join(scratch, "crowd")
    for folder in (alone, crowd):
        os.makedirs(folder)
        with open(os.path.join(folder, "run.bvs"), "w", encoding="utf-8") as script:
            script.write("@notes\n")
    # One drawing with a note, saved by the viewer: its note folder is the siblings' model.
    with open(os.path.join(crowd, "make.bvs"), "w", encoding="utf-8") as script:
        script.write("@set view 2d\nQXNZX\n0,0\n10,10\n@esc\n@saveas model.dwg\n")
    subprocess.run([os.path.join(bin_dir, "bvviewer"), "--settings", "settings.ini", "--script",
                    "make.bvs"], cwd=crowd, env=environment, check=True, capture_output=True)
    model_notes = note_folder(crowd, "model.dwg")
    with open(os.path.join(crowd, "model.dwg"), encoding="utf-8") as text:
        model = json.load(text)
    for i in range(SIBLINGS):
        name = f"sheet-{i:03}.dwg"
        drawing = dict(model, fingerprint="{" + str(uuid.uuid4()).upper() + "}")
        with open(os.path.join(crowd, name), "w", encoding="utf-8") as out:
            json.dump(drawing, out)
        notes = note_folder(crowd, name)
        shutil.copytree(model_notes, notes)
        with open(os.path.join(notes, "drawing.json"), "w", encoding="utf-8") as out:
            json.dump({"fingerprint": drawing["fingerprint"], "revision": drawing["revision"],
                       "drawing": name}, out)
    shutil.rmtree(model_notes)
    os.rename(os.path.join(crowd, "model.dwg"), os.path.join(crowd, "plan.dwg"))
    shutil.copy(os.path.join(crowd, "plan.dwg"), os.path.join(alone, "plan.dwg"))
    return alone, crowd


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin", default="build/bench/bin",
                        help="folder of bvviewer and its modules (default: %(default)s)")
    parser.add_argument("--runs", type=int, default=15,
                        help="runs of each open; medians are printed (default: %(default)s)")
    options = parser.parse_args()
    options.bin = os.path.abspath(options.bin)
    if not os.access(os.path.join(options.bin, "bvviewer"), os.X_OK):
        sys.exit(f"follow_notes_bench: no bvviewer in {options.bin}")
    with tempfile.TemporaryDirectory() as scratch:
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=scratch,
                           XDG_CACHE_HOME=os.path.join(scratch, "cache"))
        alone, crowd = make_folders(options.bin, scratch, environment)
        alone_runs, crowd_runs = [], []
        for _ in range(options.runs):
            alone_runs.append(run(viewer_command(options.bin, "plan.dwg"), alone, environment))
            crowd_runs.append(run(viewer_command(options.bin, "plan.dwg"), crowd, environment))
        if os.path.exists(note_folder(crowd, "plan.dwg")):
            sys.exit("follow_notes_bench: a sibling's notes were taken")
        alone_time = statistics.median(alone_runs)
        crowd_time = statistics.median(crowd_runs)
        print(f"siblings {SIBLINGS} alone_seconds {alone_time:.4f} "
              f"with_siblings_seconds {crowd_time:.4f}")
        print(f"ratio open_with_siblings_vs_alone {crowd_time / alone_time:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

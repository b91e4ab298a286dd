#!/usr/bin/env python3
"""What a user waits for: the viewer opens a drawing of many notes, moves one, saves and
closes, against a bare JsonCpp round trip (parse, compact write, fsync, rename) of the same
data in the same run; and at the larger size a save with nothing changed (the viewer's run with
UNCHANGED_SAVES saves less its run without them, per save) against a bare JsonCpp parse.
Prints the median figures and their ratios as `ratio NAME VALUE`."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPT = """@open plan.dwg
@select last
MOVE
0,0
5,0
@save
@close
"""

UNCHANGED_SAVES = 4
OPEN_CLOSE_SCRIPT = "@open plan.dwg\n@close\n"
UNCHANGED_SCRIPT = "@open plan.dwg\n" + "@save\n" * UNCHANGED_SAVES + "@close\n"


def run_measured(command, cwd):
    """Runs command with its output discarded; answers (seconds, peak resident kilobytes)."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"viewer_save_bench: {' '.join(command)} exited with {process.returncode}")
    return seconds, usage.ru_maxrss


def measure_unchanged(bin_dir, folder, runs):
    """Median seconds of one save with nothing changed in the viewer, and of one bare parse."""
    for name, text in (("open.scr", OPEN_CLOSE_SCRIPT), ("unchanged.scr", UNCHANGED_SCRIPT)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as script:
            script.write(text)
    viewer = [os.path.join(bin_dir, "bvviewer"), "--settings", "settings.ini", "--script"]
    per_save, parse = [], []
    for _ in range(runs):
        opened = run_measured(viewer + ["open.scr"], folder)[0]
        saved = run_measured(viewer + ["unchanged.scr"], folder)[0]
        per_save.append((saved - opened) / UNCHANGED_SAVES)
        parse.append(run_measured([os.path.join(bin_dir, "json_roundtrip"), "plan.json"],
                                  folder)[0])
    save_time, parse_time = statistics.median(per_save), statistics.median(parse)
    print(f"unchanged_save_seconds {save_time:.3f} json_parse_seconds {parse_time:.3f}")
    return save_time, parse_time


def measure(bin_dir, count, runs, scratch):
    """Median seconds and peak memory of the viewer and of the bare round trip at count notes."""
    folder = os.path.join(scratch, str(count))
    os.makedirs(folder)
    made = subprocess.run([os.path.join(bin_dir, "make_bench_drawing"), folder, str(count)],
                          check=True, capture_output=True, text=True)
    data_file = made.stdout.strip()
    original = data_file + ".original"
    shutil.copyfile(data_file, original)
    with open(os.path.join(folder, "run.scr"), "w", encoding="utf-8") as script:
        script.write(SCRIPT)
    viewer = [os.path.join(bin_dir, "bvviewer"), "--script", "run.scr", "--settings",
              "settings.ini"]
    bare = [os.path.join(bin_dir, "json_roundtrip"), "plan.json", "written.json"]
    viewer_runs, bare_runs = [], []
    for _ in range(runs):
        shutil.copyfile(original, data_file)
        viewer_runs.append(run_measured(viewer, folder))
        with open(data_file, "rb") as saved, open(original, "rb") as before:
            if saved.read() == before.read():
                sys.exit(f"viewer_save_bench: the viewer did not save the moved note ({count})")
        bare_runs.append(run_measured(bare, folder))
    size = os.path.getsize(data_file)
    viewer_time = statistics.median(run[0] for run in viewer_runs)
    bare_time = statistics.median(run[0] for run in bare_runs)
    viewer_peak = statistics.median(run[1] for run in viewer_runs)
    bare_peak = statistics.median(run[1] for run in bare_runs)
    print(f"notes {count} data_file_bytes {size} viewer_seconds {viewer_time:.3f} "
          f"json_seconds {bare_time:.3f} viewer_peak_kb {viewer_peak} json_peak_kb {bare_peak}")
    return viewer_time, bare_time, viewer_peak, bare_peak, folder


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin", default="build/bench/bin",
                        help="folder of bvviewer, its modules, make_bench_drawing and "
                             "json_roundtrip (default: %(default)s)")
    parser.add_argument("--runs", type=int, default=5,
                        help="runs of each command per size; medians are printed "
                             "(default: %(default)s)")
    options = parser.parse_args()
    for program in ("bvviewer", "make_bench_drawing", "json_roundtrip"):
        if not os.access(os.path.join(options.bin, program), os.X_OK):
            sys.exit(f"viewer_save_bench: no {program} in {options.bin}; build with "
                     "-DQXN_BENCHMARKS=ON")
    bin_dir = os.path.abspath(options.bin)
    with tempfile.TemporaryDirectory(prefix="qxn-viewer-bench-") as scratch:
        small = measure(bin_dir, 10000, options.runs, scratch)
        large = measure(bin_dir, 100000, options.runs, scratch)
        unchanged = measure_unchanged(bin_dir, large[4], options.runs)
    print(f"ratio viewer_save_vs_json_roundtrip_10k {small[0] / small[1]:.3f}")
    print(f"ratio viewer_save_vs_json_roundtrip {large[0] / large[1]:.3f}")
    print(f"ratio viewer_save_growth_10x {large[0] / small[0]:.3f}")
    print(f"ratio viewer_peak_memory_vs_json {large[2] / large[3]:.3f}")
    print(f"ratio viewer_save_unchanged_vs_json_parse {unchanged[0] / unchanged[1]:.3f}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""What a user waits for: the viewer opens a drawing of many notes, moves one, saves and
closes, against a bare JsonCpp round trip (parse, compact write, fsync, rename) of the same
data in the same run; and at the larger size a save with nothing changed (the viewer's run with
UNCHANGED_SAVES saves less its run without them, per save) against a bare JsonCpp parse.
Prints the median figures and their ratios as `ratio NAME VALUE`.

A viewer linked with mimalloc is also compared with the round trip on the same allocator (the
round trip run again with that library preloaded), and --bin-system-allocator names the bin
folder of a build with -DQXN_MIMALLOC=OFF whose viewer is measured beside it."""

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


def run_measured(command, cwd, preload=None):
    """Runs command with its output discarded, with a library preloaded when given; answers
    (seconds, peak resident kilobytes)."""
    env = dict(os.environ)
    if preload:
        env["LD_PRELOAD"] = preload
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"viewer_save_bench: {' '.join(command)} exited with {process.returncode}")
    return seconds, usage.ru_maxrss


def linked_mimalloc(program):
    """The mimalloc library program is linked with, or None."""
    listed = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    for line in listed.splitlines():
        name, _, rest = line.strip().partition(" => ")
        if name.startswith("libmimalloc") and rest:
            return rest.split(" (")[0]
    return None


def medians(runs):
    """Median seconds and median peak kilobytes of (seconds, kilobytes) runs."""
    return (statistics.median(run[0] for run in runs),
            statistics.median(run[1] for run in runs))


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


def measure(bin_dir, count, runs, scratch, system_bin_dir=None):
    """Median seconds and peak memory of the viewer and of the bare round trip at count notes:
    {"viewer", "json", and when measured "json_mimalloc", "viewer_system"}: (seconds, kb); and
    the folder of the drawing."""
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
    mimalloc = linked_mimalloc(viewer[0])
    system_viewer = ([os.path.join(system_bin_dir, "bvviewer")] + viewer[1:]
                     if system_bin_dir else None)
    bare = [os.path.join(bin_dir, "json_roundtrip"), "plan.json", "written.json"]
    measured = {"viewer": [], "json": [], "json_mimalloc": [], "viewer_system": []}

    def run_viewer(name, command):
        shutil.copyfile(original, data_file)
        measured[name].append(run_measured(command, folder))
        with open(data_file, "rb") as saved, open(original, "rb") as before:
            if saved.read() == before.read():
                sys.exit(f"viewer_save_bench: the viewer did not save the moved note ({count})")

    for _ in range(runs):
        run_viewer("viewer", viewer)
        measured["json"].append(run_measured(bare, folder))
        if mimalloc:
            measured["json_mimalloc"].append(run_measured(bare, folder, mimalloc))
        if system_viewer:
            run_viewer("viewer_system", system_viewer)
    size = os.path.getsize(data_file)
    figures = {name: medians(done) for name, done in measured.items() if done}
    line = f"notes {count} data_file_bytes {size}"
    for name, (seconds, peak) in figures.items():
        line += f" {name}_seconds {seconds:.3f} {name}_peak_kb {peak}"
    print(line)
    return figures, folder


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin", default="build/bench/bin",
                        help="folder of bvviewer, its modules, make_bench_drawing and "
                             "json_roundtrip (default: %(default)s)")
    parser.add_argument("--runs", type=int, default=5,
                        help="runs of each command per size; medians are printed "
                             "(default: %(default)s)")
    parser.add_argument("--bin-system-allocator",
                        help="bin folder of a build with -DQXN_MIMALLOC=OFF: its viewer is "
                             "measured too")
    options = parser.parse_args()
    for program in ("bvviewer", "make_bench_drawing", "json_roundtrip"):
        if not os.access(os.path.join(options.bin, program), os.X_OK):
            sys.exit(f"viewer_save_bench: no {program} in {options.bin}; build with "
                     "-DQXN_BENCHMARKS=ON")
    bin_dir = os.path.abspath(options.bin)
    system_bin_dir = (os.path.abspath(options.bin_system_allocator)
                      if options.bin_system_allocator else None)
    with tempfile.TemporaryDirectory(prefix="qxn-viewer-bench-") as scratch:
        small, _ = measure(bin_dir, 10000, options.runs, scratch, system_bin_dir)
        large, large_folder = measure(bin_dir, 100000, options.runs, scratch, system_bin_dir)
        unchanged = measure_unchanged(bin_dir, large_folder, options.runs)
    print(f"ratio viewer_save_vs_json_roundtrip_10k "
          f"{small['viewer'][0] / small['json'][0]:.3f}")
    print(f"ratio viewer_save_vs_json_roundtrip {large['viewer'][0] / large['json'][0]:.3f}")
    print(f"ratio viewer_save_growth_10x {large['viewer'][0] / small['viewer'][0]:.3f}")
    print(f"ratio viewer_peak_memory_vs_json {large['viewer'][1] / large['json'][1]:.3f}")
    if "json_mimalloc" in large:
        # Both sides on the same allocator.
        print(f"ratio viewer_save_vs_json_roundtrip_same_allocator "
              f"{large['viewer'][0] / large['json_mimalloc'][0]:.3f}")
        print(f"ratio viewer_peak_memory_vs_json_same_allocator "
              f"{large['viewer'][1] / large['json_mimalloc'][1]:.3f}")
    if "viewer_system" in large:
        print(f"ratio viewer_save_system_allocator_vs_json_roundtrip "
              f"{large['viewer_system'][0] / large['json'][0]:.3f}")
        print(f"ratio viewer_peak_memory_system_allocator_vs_json "
              f"{large['viewer_system'][1] / large['json'][1]:.3f}")
    print(f"ratio viewer_save_unchanged_vs_json_parse {unchanged[0] / unchanged[1]:.3f}")


if __name__ == "__main__":
    main()

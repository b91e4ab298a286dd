#!/usr/bin/python3
"""What a user waits for when opening a DXF: the viewer's open of a DXF of 100 000 entities
(through the importer, the cache empty) against a bare ezdxf.readfile of the same file, and a
reopen from the cache (hashing the DXF included) against opening the same drawing saved in the
viewer's own format. Every figure is a whole process (start, open, end), the median of the runs
of this one run. Prints `ratio NAME VALUE` lines.

Usage: /usr/bin/python3 bench/dxf_open_bench.py BVVIEWER [--entities N] [--runs N]
(run with the interpreter that has ezdxf, the one the viewer's importer uses)
"""
import argparse
import math
import os
import statistics
import subprocess
import sys
import tempfile
import time

import ezdxf


def make_drawing(path, count):
    """A plan-like mix: lines, light-weight polylines, circles, arcs and texts on a few layers."""
    doc = ezdxf.new("R2018")
    for name in ("WALLS", "DOORS", "TEXT", "GRID"):
        doc.layers.add(name)
    msp = doc.modelspace()
    for i in range(count):
        x, y = (i % 400) * 10.0, (i // 400) * 10.0
        kind = i % 20
        if kind < 8:
            msp.add_line((x, y), (x + 8, y + 3), dxfattribs={"layer": "WALLS"})
        elif kind < 12:
            msp.add_lwpolyline([(x, y), (x + 4, y), (x + 4, y + 4), (x, y + 4)], close=True,
                               dxfattribs={"layer": "GRID"})
        elif kind < 15:
            msp.add_circle((x + 5, y + 5), 2.5, dxfattribs={"layer": "GRID"})
        elif kind < 17:
            msp.add_arc((x, y), 3, 0, 90 + kind, dxfattribs={"layer": "DOORS"})
        else:
            msp.add_text(f"R{i}", dxfattribs={"layer": "TEXT", "height": 1.5,
                                              "insert": (x, y + 6),
                                              "rotation": math.degrees(0.1 * kind)})
    doc.saveas(path)


def timed(command, environment, cwd):
    start = time.perf_counter()
    result = subprocess.run(command, cwd=cwd, env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    seconds = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"dxf_open_bench: {' '.join(command)} exited with {result.returncode}:\n"
                 f"{result.stdout}{result.stderr}")
    return seconds, result.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("viewer")
    parser.add_argument("--entities", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    viewer = os.path.abspath(arguments.viewer)
    with tempfile.TemporaryDirectory() as scratch:
        dxf = os.path.join(scratch, "plan.dxf")
        make_drawing(dxf, arguments.entities)
        modules = os.path.join(scratch, "no-modules")
        os.makedirs(modules)
        script = os.path.join(scratch, "empty.bvs")
        with open(script, "w", encoding="utf-8") as out:
            out.write("# nothing: the viewer opens the drawing and ends\n")
        save = os.path.join(scratch, "save.bvs")
        with open(save, "w", encoding="utf-8") as out:
            out.write("@saveas plan.dwg\n")
        base = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=scratch)

        def viewer_command(drawing, script_file=script):
            return [viewer, "--settings", os.path.join(scratch, "settings.ini"),
                    "--module-dir", modules, "--script", script_file, drawing]

        read, first, reopen, native = [], [], [], []
        bare = [sys.executable, "-c", "import sys, ezdxf; ezdxf.readfile(sys.argv[1])", dxf]
        warm_cache = dict(base, XDG_CACHE_HOME=os.path.join(scratch, "warm"))
        for run in range(arguments.runs):
            read.append(timed(bare, base, scratch)[0])
            cold = dict(base, XDG_CACHE_HOME=os.path.join(scratch, f"cold{run}"))
            seconds, out = timed(viewer_command(dxf), cold, scratch)
            if "cannot open" in out:
                sys.exit(f"dxf_open_bench: the viewer did not open the DXF:\n{out}")
            first.append(seconds)
        timed(viewer_command(dxf, save), warm_cache, scratch)  # fills the cache, saves plan.dwg
        for _ in range(arguments.runs):
            reopen.append(timed(viewer_command(dxf), warm_cache, scratch)[0])
            native.append(timed(viewer_command(os.path.join(scratch, "plan.dwg")), base,
                                scratch)[0])
        figures = {name: statistics.median(values) for name, values in
                   (("ezdxf_read", read), ("dxf_open", first), ("dxf_reopen", reopen),
                    ("native_open", native))}
        print(f"entities {arguments.entities}, DXF {os.path.getsize(dxf)} bytes, drawing "
              f"{os.path.getsize(os.path.join(scratch, 'plan.dwg'))} bytes")
        for name, seconds in figures.items():
            print(f"seconds {name} {seconds:.3f}")
        print(f"ratio dxf_open_vs_ezdxf_read {figures['dxf_open'] / figures['ezdxf_read']:.2f}")
        print(f"ratio dxf_reopen_vs_native_open "
              f"{figures['dxf_reopen'] / figures['native_open']:.2f}")


if __name__ == "__main__":
    main()

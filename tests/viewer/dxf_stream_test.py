"""The viewer reads the importer's drawing as the importer writes it: through a pipe that brings
it in small pieces, the drawing opens whole and the cache keeps exactly the bytes written; a
drawing cut off by a refusal, a hang or an early end is refused with the cause.

Usage: dxf_stream_test.py BVVIEWER MODULE_DIR IMPORTER
(run by the interpreter with ezdxf the project was configured with)
"""
import importlib.util
import io
import json
import os
import subprocess
import sys
import unittest

import dxf_open_test
from dxf_open_test import DxfViewerTest, make_dxf

IMPORTER = ""


def executable(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    os.chmod(path, 0o755)
    return path


# Stands in for the interpreter: runs the real importer and passes its output on in pieces of
# 1 to 997 bytes, so that the viewer's reads end anywhere in a token.
DRIBBLE = """#!{python}
import subprocess, sys
child = subprocess.Popen([{python!r}] + sys.argv[1:], stdout=subprocess.PIPE)
size = 1
while True:
    piece = child.stdout.read(size)
    if not piece:
        break
    sys.stdout.buffer.write(piece)
    sys.stdout.buffer.flush()
    size = size * 7 % 997 + 1
sys.exit(child.wait())
"""


class StreamedReadTest(DxfViewerTest):
    def cache_entry(self):
        folder = os.path.join(self.cache, "bvviewer")
        (name,) = os.listdir(folder)
        with open(os.path.join(folder, name), "rb") as data:
            return data.read()

    def test_a_drawing_in_small_pieces_opens_whole_and_is_kept_as_written(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018", entities=lambda msp: [
            msp.add_line((i, 0), (i, 10 + i % 7)) for i in range(3000)])
        written = subprocess.run([sys.executable, "-I", IMPORTER, drawing], check=True,
                                 capture_output=True).stdout
        self.assertGreater(len(written), 300000)  # many pipe reads
        self.settings = {"DxfPython": executable(self.path("dribble.py"),
                                                 DRIBBLE.format(python=sys.executable))}
        streamed = self.run_script(["@dump"], drawing, modules=False)
        self.assertEqual(streamed.returncode, 0, streamed.stdout)
        objects = self.dump(streamed)
        self.assertEqual(sum(o.get("class") == "BvDbLine" for o in objects), 3002)
        head, body = self.cache_entry().split(b"\n", 1)
        self.assertEqual(body, written)
        self.assertTrue(head.endswith(dxf_open_test.hashlib.sha256(body).hexdigest().encode()))
        self.settings = {"DxfPython": "/nonexistent/python3"}  # the cache alone, read in place
        self.assertEqual(self.dump(self.run_script(["@dump"], drawing, modules=False)), objects)

    def test_a_drawing_cut_off_is_refused_with_its_cause(self):
        make_dxf(self.path("plan.dxf"), "R2000")
        start = '{"format":"bvad-drawing","formatVersion":1,"objects":[{"handle":'
        cases = [
            ("a refusal after part of the drawing",
             f"printf '%s' '{start}'\necho 'error the drawing is odd' >&2\nexit 2", {},
             "cannot open the DXF: the drawing is odd"),
            ("a hang after part of the drawing", f"printf '%s' '{start}'\nexec sleep 30",
             {"DxfImportSeconds": "1"},
             "cannot open the DXF: the importer took longer than its time limit of 7 s"),
            ("an end after part of the drawing", f"printf '%s' '{start}'\nexit 0", {},
             "cannot open the DXF: its conversion is refused: not valid JSON: parse error"),
        ]
        for name, body, settings, expected in cases:
            with self.subTest(name):
                fake = executable(self.path("fake.sh"), f"#!/bin/sh\n{body}\n")
                self.settings = dict(settings, DxfPython=fake)
                # The open and its one line as the refusals of damaged files are checked.
                result, lines = dxf_open_test.DamagedAndRefusedTest.outcome(
                    self, self.path("plan.dxf"))
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertIn(expected, lines[0])
                self.assertLess(result.seconds, 20)


class ImporterWriteTest(unittest.TestCase):
    """The importer's writing of its drawing a slice of objects at a time."""

    @classmethod
    def setUpClass(cls):
        spec = importlib.util.spec_from_file_location("bvdxfimport", IMPORTER)
        cls.importer = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(cls.importer)
        sys.excepthook = sys.__excepthook__  # the importer's own hook is for its process

    def written(self, objects, slice_length):
        out = io.BytesIO()
        self.importer.write_drawing({"format": "bvad-drawing", "objects": objects}, out,
                                    slice_length)
        return out.getvalue()

    def test_every_slicing_writes_the_same_drawing(self):
        for count in (0, 1, 2, 3, 7):
            objects = [{"handle": f"{i + 1:X}", "text": "평면도"} for i in range(count)]
            with self.subTest(count=count):
                self.assertEqual(json.loads(self.written(objects, 2)),
                                 {"format": "bvad-drawing", "objects": objects})

    def test_a_value_json_cannot_hold_fails_part_way_through(self):
        out = io.BytesIO()
        objects = [{"x": 1.0}, {"x": 2.0}, {"x": float("nan")}]
        with self.assertRaises(ValueError):
            self.importer.write_drawing({"format": "bvad-drawing", "objects": objects}, out, 2)
        self.assertTrue(out.getvalue().startswith(b'{"format":"bvad-drawing","objects":['))
        self.assertFalse(out.getvalue().endswith(b"]}"))


if __name__ == "__main__":
    dxf_open_test.VIEWER, dxf_open_test.MODULE_DIR, IMPORTER = sys.argv[1:4]
    dxf_open_test.PYTHON = sys.executable
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])

#!/usr/bin/env python3
"""The viewer under a file size limit (ulimit -f), with the signal a write beyond it raises left
at its default, as a user's shell leaves it: saves fail with their reason and the viewer goes on.

Usage: file_size_limit_test.py BVVIEWER MODULE_DIR QXNOTE
"""
import json
import os
import resource
import subprocess
import sys
import tempfile
import unittest

VIEWER = ""
MODULE_DIR = ""
QXNOTE = ""


class FileSizeLimitTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        self.settings = os.path.join(self.folder, "settings.ini")
        self.drawing = os.path.join(self.folder, "plan.dwg")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)

    def tearDown(self):
        self.scratch.cleanup()

    def run_viewer(self, script, limit=None):
        """Runs script; the exit status and what the viewer printed."""
        script_file = os.path.join(self.folder, "test.bvs")
        with open(script_file, "w", encoding="utf-8") as out:
            out.write(script)

        def limit_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

        # subprocess gives the child the default action of SIGXFSZ, which Python ignores.
        done = subprocess.run(
            [VIEWER, "--script", script_file, "--module-dir", MODULE_DIR, "--settings",
             self.settings], cwd=self.folder, env=self.environment, capture_output=True,
            timeout=120, preexec_fn=limit_file_size if limit else None)
        return done.returncode, (done.stdout + done.stderr).decode("utf-8", "replace")

    def data_file(self):
        return subprocess.run([QXNOTE, "--settings", self.settings, "path", self.drawing],
                              check=True, capture_output=True, text=True).stdout.strip()

    def read(self, path):
        with open(path, "rb") as file:
            return file.read()

    def test_a_notes_save_beyond_the_limit_fails_with_its_reason(self):
        status, output = self.run_viewer(f"@saveas {self.drawing}\n")
        self.assertEqual(status, 0, output)
        note = {"noteType": "QXNoteText", "localId": "1",
                "content": {"layoutname": "Model", "textposition": "1,1,0", "text": "x" * 200000}}
        notes = os.path.join(self.folder, "notes.json")
        with open(notes, "w", encoding="utf-8") as out:
            json.dump([note], out)
        data_file = self.data_file()
        os.makedirs(os.path.dirname(data_file), exist_ok=True)
        subprocess.run([QXNOTE, "--settings", self.settings, "encode", notes, data_file],
                       check=True, capture_output=True)
        before = self.read(data_file)

        status, output = self.run_viewer(
            f"@open {self.drawing}\n@select last\nMOVE\n0,0\n5,0\n@save\n@notes\n", limit=100000)
        self.assertEqual(status, 0, output)
        self.assertIn("\n주석 데이터를 저장하지 못했습니다: File too large\n", output)
        self.assertIn("notes: 1 (0 hidden)", output, "the viewer goes on with the note")
        self.assertEqual(self.read(data_file), before)
        self.assertEqual(sorted(os.listdir(os.path.dirname(data_file))), ["note.b", "note.lock"],
                         "no temporary file is left behind")

    def test_a_drawing_beyond_the_limit_is_not_written(self):
        status, output = self.run_viewer(f"LINE\n0,0\n5,5\n\n@saveas {self.drawing}\n@dump\n",
                                         limit=500)
        self.assertEqual(status, 1, output)
        self.assertIn(f"{self.drawing}: cannot write: File too large", output)
        self.assertIn('"class":"BvDbLine"', output, "the script went on after the failed save")
        self.assertEqual(os.listdir(self.folder).count("plan.dwg"), 0)
        self.assertEqual([name for name in os.listdir(self.folder) if ".tmp" in name], [])

    def test_qxnote_encode_beyond_the_limit_fails_with_its_reason(self):
        notes = os.path.join(self.folder, "notes.json")
        with open(notes, "w", encoding="utf-8") as out:
            json.dump([{"noteType": "QXNoteText", "localId": "1", "content": {
                "layoutname": "Model", "textposition": "1,1,0", "text": "x" * 200000}}], out)
        out_file = os.path.join(self.folder, "note.b")
        done = subprocess.run(
            [QXNOTE, "--settings", self.settings, "encode", notes, out_file],
            capture_output=True, text=True, timeout=60,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (100000, 100000)))
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("File too large", done.stderr)
        self.assertFalse(os.path.exists(out_file))


if __name__ == "__main__":
    VIEWER, MODULE_DIR, QXNOTE = sys.argv[1], sys.argv[2], sys.argv[3]
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])

"""Notes that follow their drawing to a new file name, in the real viewer: drawings of the
viewer's format and DXF drawings renamed, copied and changed, R12 DXF files without a
fingerprint, damaged identity records, Hangul names.

Usage: notes_follow_drawing_test.py BVVIEWER QXNOTE MODULE_DIR
(run by the interpreter with ezdxf the project was configured with)
"""
import json
import os
import shutil
import stat
import sys
import unittest
import uuid

import ezdxf

import dxf_open_test
from dxf_open_test import DxfViewerTest, make_dxf

RECORD = "drawing.json"
MOVED = "이름이 바뀐 도면 {}의 주석을 이 도면으로 옮겼습니다."
COPIED = "도면 {}의 주석을 이 도면으로 복사했습니다."
CHANGED = "주석을 마지막으로 저장한 뒤 도면이 바뀌었습니다."
ONE_NOTE = "notes: 1 (0 hidden)"
NO_NOTES = "notes: 0 (0 hidden)"
DRAW_NOTE = ["@set view 2d", "QXNZX", "0,0", "10,10", "@esc"]


class FollowingTest(DxfViewerTest):
    def note_folder(self, drawing):
        return os.path.dirname(self.qxnote("path", self.path(drawing)).strip())

    def record(self, drawing):
        with open(os.path.join(self.note_folder(drawing), RECORD), encoding="utf-8") as text:
            return json.load(text)

    def open_lines(self, drawing, lines=()):
        """The transcript lines of opening the drawing and printing its notes."""
        result = self.run_script(list(lines) + ["@notes"], self.path(drawing))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result.stdout.splitlines()

    def host_drawing_with_a_note(self, name):
        self.run_script(DRAW_NOTE + [f"@saveas {self.path(name)}"])

    def dxf_with_a_note(self, name, version="R2018", binary=False):
        make_dxf(self.path(name), version, layouts=(), binary=binary)
        self.run_script(DRAW_NOTE + ["@save"], self.path(name))

    def test_a_renamed_drawing_takes_its_notes_along(self):
        cases = [
            ("a drawing of the viewer", "도면.dwg", "도면-개정2.dwg", self.host_drawing_with_a_note),
            ("a DXF", "plan.dxf", "평면도.dxf", self.dxf_with_a_note),
            ("a binary DXF", "plan.dxf", "moved.dxf",
             lambda name: self.dxf_with_a_note(name, binary=True)),
        ]
        for what, old, new, make in cases:
            with self.subTest(what):
                make(old)
                old_folder = self.note_folder(old)
                fingerprint = self.record(old)["fingerprint"]
                os.rename(self.path(old), self.path(new))
                lines = self.open_lines(new)
                self.assertIn(MOVED.format(old), lines)
                self.assertIn(ONE_NOTE, lines)
                self.assertNotIn(CHANGED, lines)
                self.assertFalse(os.path.exists(old_folder))
                self.assertEqual(self.record(new)["drawing"], new)
                self.assertEqual(self.record(new)["fingerprint"], fingerprint)
                # Found under its own folder's name from now on: no second move.
                self.assertNotIn(MOVED.format(old), self.open_lines(new))
                shutil.rmtree(self.note_folder(new))
                os.remove(self.path(new))

    def test_a_dxf_brings_the_fingerprint_of_its_own_header(self):
        drawing = self.path("plan.dxf")
        doc = make_dxf(drawing, "R2018", layouts=())
        self.run_script(DRAW_NOTE + ["@save"], drawing)
        self.assertEqual(self.record("plan.dxf")["fingerprint"],
                         doc.header["$FINGERPRINTGUID"].upper())
        self.assertEqual(self.record("plan.dxf")["revision"], doc.header["$VERSIONGUID"].upper())

    def test_a_copy_is_given_the_notes_only_when_the_user_says_yes(self):
        # A folder shared by a group: its note folders are the group's to read and write.
        self.addCleanup(os.umask, os.umask(0o002))
        os.chmod(self.folder, 0o777 | stat.S_ISGID)
        self.host_drawing_with_a_note("plan.dwg")
        original = self.note_folder("plan.dwg")
        shutil.copy(self.path("plan.dwg"), self.path("copy.dwg"))
        unanswered = self.open_lines("copy.dwg")
        self.assertTrue(any("no answer waiting: No" in line for line in unanswered), unanswered)
        self.assertIn(NO_NOTES, unanswered)
        self.assertFalse(os.path.exists(self.note_folder("copy.dwg")))
        answered = self.run_script(["@answer yes", f"@open {self.path('copy.dwg')}", "@notes"])
        lines = answered.stdout.splitlines()
        self.assertIn(COPIED.format("plan.dwg"), lines)
        self.assertIn(ONE_NOTE, lines)
        self.assertEqual(self.record("copy.dwg")["drawing"], "copy.dwg")
        self.assertEqual(self.record("plan.dwg")["drawing"], "plan.dwg")
        self.assertEqual(sorted(os.listdir(original)),
                         sorted(set(os.listdir(self.note_folder("copy.dwg"))) | {"note.lock"}))
        self.assertEqual([n for n in os.listdir(self.folder) if n.startswith(".")], [])
        # The copy's folder has the mode a save gives the folder it makes.
        for folder in (original, self.note_folder("copy.dwg")):
            self.assertEqual(oct(stat.S_IMODE(os.stat(folder).st_mode)), oct(0o775 | stat.S_ISGID))

    def test_an_r12_dxf_has_no_fingerprint_and_no_fallback(self):
        self.dxf_with_a_note("plan.dxf", version="R12")
        old_folder = self.note_folder("plan.dxf")
        self.assertFalse(os.path.exists(os.path.join(old_folder, RECORD)))
        os.rename(self.path("plan.dxf"), self.path("renamed.dxf"))
        lines = self.open_lines("renamed.dxf")
        self.assertIn(NO_NOTES, lines)
        self.assertTrue(os.path.exists(old_folder))

    def test_a_damaged_record_is_ignored(self):
        self.host_drawing_with_a_note("plan.dwg")
        folder = self.note_folder("plan.dwg")
        record = os.path.join(folder, RECORD)
        good = self.record("plan.dwg")
        os.rename(self.path("plan.dwg"), self.path("renamed.dwg"))
        damages = [
            ("not JSON", "{\"fingerprint\":"),
            ("an array", json.dumps([good])),
            ("no fingerprint", json.dumps(dict(good, fingerprint=None))),
            ("the name of another folder", json.dumps(dict(good, drawing="other.dwg"))),
            ("too large", json.dumps(dict(good, padding="x" * 20000))),
        ]
        for what, text in damages:
            with self.subTest(what):
                with open(record, "w", encoding="utf-8") as out:
                    out.write(text)
                lines = self.open_lines("renamed.dwg")
                self.assertIn(NO_NOTES, lines)
                self.assertTrue(os.path.exists(folder))
        os.remove(record)
        os.mkfifo(record)
        self.assertIn(NO_NOTES, self.open_lines("renamed.dwg"))

    def test_a_drawing_changed_since_its_notes_were_saved_says_so(self):
        self.host_drawing_with_a_note("plan.dwg")
        first = self.read_drawing("plan.dwg")
        shutil.copy(self.path("plan.dwg"), self.path("old.bak"))
        # A save of the drawing gives it a new revision, and its notes' record follows.
        self.run_script(["LINE", "20,20", "30,30", "", "@save"], self.path("plan.dwg"))
        second = self.read_drawing("plan.dwg")
        self.assertEqual(second["fingerprint"], first["fingerprint"])
        self.assertNotEqual(second["revision"], first["revision"])
        self.assertEqual(self.record("plan.dwg")["revision"], second["revision"])
        self.assertNotIn(CHANGED, self.open_lines("plan.dwg"))
        # The older file put back: its notes were saved on the newer one.
        shutil.copy(self.path("old.bak"), self.path("plan.dwg"))
        self.assertIn(CHANGED, self.open_lines("plan.dwg"))

        dxf = self.path("plan.dxf")
        self.dxf_with_a_note("plan.dxf")
        doc = ezdxf.readfile(dxf)
        doc.header["$VERSIONGUID"] = "{" + str(uuid.uuid4()).upper() + "}"
        doc.saveas(dxf)
        self.assertIn(CHANGED, self.open_lines("plan.dxf"))

    def read_drawing(self, name):
        with open(self.path(name), encoding="utf-8") as text:
            return json.load(text)


if __name__ == "__main__":
    dxf_open_test.VIEWER, dxf_open_test.QXNOTE, dxf_open_test.MODULE_DIR = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])

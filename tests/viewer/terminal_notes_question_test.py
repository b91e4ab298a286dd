#!/usr/bin/env python3
"""The question before quitting, at a terminal, for a drawing with notes: the real note module,
its data file on disk, and what each answer leaves there.

Usage: terminal_notes_question_test.py BVVIEWER QXNOTE MODULE_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import terminal_session_test
from terminal_session_test import Session

QXNOTE = ""
MODULE_DIR = ""

LOADED = "도면 주석 객체가 성공적으로 새로고침 되었습니다."
NOTES_NOT_SAVED = "주석 데이터를 저장하지 못했습니다: "


def line_note(note_id, end_x):
    return {"noteType": "QXNoteLine", "localId": note_id,
            "content": {"layoutname": "Model", "linetype": "Continuous",
                        "ptend": f"{end_x},0,0"}}


class NotesQuestionTest(unittest.TestCase):
    """A drawing plan.dwg whose data file holds three line notes."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        self.drawing, self.data_file = self.make_drawing("plan.dwg")
        self.before = self.data_bytes()

    def make_drawing(self, name):
        """A drawing NAME and its data file with three line notes; answers their paths."""
        drawing = os.path.join(self.folder, name)
        script = os.path.join(self.folder, "make.scr")
        with open(script, "w", encoding="utf-8") as out:
            out.write(f"@saveas {name}\n")
        empty = os.path.join(self.folder, "no-modules")
        os.makedirs(empty, exist_ok=True)
        subprocess.run([terminal_session_test.VIEWER, "--module-dir", empty, "--script", script],
                       check=True, capture_output=True, cwd=self.folder,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        data_file = self.qxnote("path", drawing).strip()
        os.makedirs(os.path.dirname(data_file), exist_ok=True)
        notes = os.path.join(self.folder, "notes.json")
        with open(notes, "w", encoding="utf-8") as out:
            json.dump([line_note(str(i), i) for i in (1, 2, 3)], out)
        self.qxnote("encode", notes, data_file)
        return drawing, data_file

    def tearDown(self):
        self.scratch.cleanup()

    def qxnote(self, *arguments):
        return subprocess.run([QXNOTE, "--settings", os.path.join(self.folder, "settings.ini")]
                              + list(arguments), check=True, capture_output=True,
                              text=True).stdout

    def data_bytes(self, data_file=None):
        with open(data_file or self.data_file, "rb") as data:
            return data.read()

    def live_notes(self, data_file=None):
        """The IDs of the data file's notes that are not marked deleted."""
        return [note["localId"]
                for note in json.loads(self.qxnote("decode", data_file or self.data_file))
                if note.get("state") != 3]

    def open_session(self):
        session = Session(self.folder, ["--module-dir", MODULE_DIR, self.drawing])
        session.wait_for(LOADED)
        session.wait_for("Command: ", 2)
        return session

    def question(self, drawing=None):
        # As the host prints it on a line of its own; the line editor then draws it again (its
        # way, where the line is longer than the terminal is wide).
        return (f"\nSave changes to {drawing or self.drawing} and its notes? "
                "[Yes/No/Cancel] <Yes>: ")

    def test_each_answer_after_the_notes_were_erased(self):
        cases = [
            # answer typed, the notes in the data file at the end
            ("No", ["n"], ["1", "2", "3"]),
            ("Yes", [""], []),
            ("Cancel, then No", ["c", "n"], ["1", "2", "3"]),
        ]
        for name, answers, notes_at_the_end in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                s = self.open_session()
                s.type("AI_SELALL\rERASE\r")  # typed ahead: each line waits for its prompt
                s.wait_for("3 found")
                for asked, answer in enumerate(answers, start=1):
                    prompts = s.output.count("Command: ")
                    s.type("QUIT\r")
                    s.wait_for(self.question(), asked)
                    s.type(answer + "\r")
                    if answer == "c":  # the session goes on and nothing is written
                        s.wait_for("Command: ", prompts + 2)
                        self.assertEqual(self.data_bytes(), self.before)
                self.assertEqual(s.end(), 0, s.output)
                self.assertEqual(self.live_notes(), notes_at_the_end, s.output)
                if notes_at_the_end:
                    self.assertEqual(self.data_bytes(), self.before, "not written at all")

    def test_each_drawing_keeps_its_own_answer(self):
        second, second_data = self.make_drawing("second.dwg")
        second_before = self.data_bytes(second_data)
        s = self.open_session()
        s.type("AI_SELALL\rERASE\r")
        s.wait_for("3 found")
        s.type(f"@open {second}\rAI_SELALL\rERASE\rQUIT\r")
        s.wait_for(self.question())
        s.type("n\r")  # the first drawing: No
        s.wait_for(self.question(second))
        s.type("\r")  # the second: Yes
        self.assertEqual(s.end(), 0, s.output)
        self.assertEqual(self.data_bytes(), self.before)
        self.assertNotEqual(self.data_bytes(second_data), second_before)
        self.assertEqual(self.live_notes(second_data), [])

    def test_an_unchanged_drawing_is_not_asked_about(self):
        s = self.open_session()
        s.type("QUIT\r")
        self.assertEqual(s.end(), 0, s.output)
        self.assertNotIn("Save changes", s.output)
        self.assertEqual(self.data_bytes(), self.before)

    def test_a_failed_notes_save_is_asked_about_and_keeps_the_session(self):
        s = self.open_session()
        # A folder where the data file goes: every notes save fails while it is there.
        os.remove(self.data_file)
        os.mkdir(self.data_file)
        s.type("AI_SELALL\rMOVE\r0,0\r5,0\r@save\r")
        s.wait_for(NOTES_NOT_SAVED + "Is a directory")
        s.wait_for(f"Saved {self.drawing}.")  # the drawing itself is written
        prompts = s.output.count("Command: ")
        s.type("QUIT\r")
        s.wait_for(self.question())
        s.type("\r")  # Yes: the notes save fails again, and the session goes on
        s.wait_for(NOTES_NOT_SAVED + "Is a directory", 2)
        s.wait_for("Command: ", prompts + 2)
        os.rmdir(self.data_file)
        s.type("QUIT\r")
        s.wait_for(self.question(), 2)
        s.type("\r")
        self.assertEqual(s.end(), 0, s.output)
        notes = json.loads(self.qxnote("decode", self.data_file))
        self.assertEqual([note["content"]["ptend"] for note in notes],
                         [f"{x + 5}.0000,0.0000,0.0000" for x in (1, 2, 3)], "the moved notes")


if __name__ == "__main__":
    terminal_session_test.VIEWER, QXNOTE, MODULE_DIR = sys.argv[1], sys.argv[2], sys.argv[3]
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])

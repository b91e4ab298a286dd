"""DXF drawings in the real viewer: made here with ezdxf, opened through the importer, notes drawn
over them and saved beside them, the DXF never written; damaged files, limits and the cache.

Usage: dxf_open_test.py BVVIEWER QXNOTE MODULE_DIR PYTHON PICTURE_DIR
(run by PYTHON, the interpreter with ezdxf the project was configured with; the picture of a
plan with notes goes to PICTURE_DIR)
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

import ezdxf

import terminal_session_test

VIEWER = ""
QXNOTE = ""
MODULE_DIR = ""
PYTHON = ""
PICTURE_DIR = ""
TIMEOUT = 120
# The line of a save that writes the notes of a DXF whose drawing the user changed.
DRAWING_NOT_SAVED = ("The changes to the drawing itself are not saved into the DXF: use Save As "
                     "to a .dwg name to keep them.")
# The module's line of a notes save that failed because a folder is where the data file goes.
NOTES_SAVE_FAILED = "주석 데이터를 저장하지 못했습니다: Is a directory"


def notes_not_saved(drawing):
    """The host's line of a DXF save whose notes could not be written."""
    return f"The notes of {drawing} could not be saved."


def make_dxf(path, version, entities=None, layouts=("Second",), encoding=None, binary=False,
             base=True):
    """A DXF of that version with a line and a text in model space (unless base is false), and a
    line in each layout named; entities(modelspace) may add more."""
    doc = ezdxf.new(version)
    if encoding:
        doc.encoding = encoding
    msp = doc.modelspace()
    if base:
        msp.add_line((0, 0), (100, 0))
        msp.add_text("plan 평면도", dxfattribs={"height": 5, "insert": (0, 10)})
    if entities:
        entities(msp)
    for name in layouts:
        doc.layouts.new(name).add_line((0, 0), (50, 50))
    doc.saveas(path, fmt="bin" if binary else "asc")
    return doc


def strip_handles(path):
    """Removes every handle (group code 5) and the header's $HANDLING, as some R12 writers do."""
    with open(path, encoding="ascii") as text:
        lines = text.read().split("\n")
    kept = []
    skip_value = False  # the value of a header variable left out
    for i in range(0, len(lines) - 1, 2):
        if skip_value:
            skip_value = False
            continue
        if lines[i + 1] in ("$HANDLING", "$HANDSEED"):
            skip_value = True
            continue
        if lines[i].strip() != "5":
            kept.append((lines[i], lines[i + 1]))
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(f"{code}\n{value}" for code, value in kept) + "\n")


def file_hash(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


class DxfViewerTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        self.cache = os.path.join(self.folder, "cache")
        self.settings = {}

    def tearDown(self):
        self.scratch.cleanup()

    def path(self, name):
        return os.path.join(self.folder, name)

    def write_settings(self):
        with open(self.path("settings.ini"), "w", encoding="utf-8") as out:
            out.write("[Viewer]\n")
            for key, value in self.settings.items():
                out.write(f"{key}={value}\n")

    def run_script(self, lines, drawing=None, modules=True):
        """bvviewer --script with the lines (the note modules loaded unless modules is false);
        answers the completed process, with the time it took as .seconds."""
        self.write_settings()
        with open(self.path("run.bvs"), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        empty = self.path("no-modules")
        os.makedirs(empty, exist_ok=True)
        arguments = [VIEWER, "--settings", self.path("settings.ini"), "--module-dir",
                     MODULE_DIR if modules else empty, "--script", self.path("run.bvs")]
        if drawing:
            arguments.append(drawing)
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CACHE_HOME=self.cache,
                           XDG_RUNTIME_DIR=self.folder)
        start = time.monotonic()
        result = subprocess.run(arguments, capture_output=True, text=True, cwd=self.folder,
                                env=environment, timeout=TIMEOUT)
        result.seconds = time.monotonic() - start
        self.assertNotIn("Sanitizer", result.stderr)
        self.assertNotIn("runtime error", result.stderr)
        return result

    @staticmethod
    def dump(result):
        return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]

    def qxnote(self, *arguments):
        return subprocess.run([QXNOTE, "--settings", self.path("settings.ini")] + list(arguments),
                              check=True, capture_output=True, text=True).stdout

    def note_rows(self, drawing):
        """qxnote list: (ID, block handle, layout) of each note."""
        rows = []
        for line in self.qxnote("list", drawing).splitlines():
            fields = line.split("\t")
            rows.append((fields[0], fields[3], fields[4]))
        return rows


class OpeningTest(DxfViewerTest):
    def test_each_version_and_encoding_opens_with_the_dxf_handles(self):
        cases = [
            ("R12", dict(version="R12", layouts=())),
            ("R2000", dict(version="R2000")),
            ("R2018", dict(version="R2018")),
            ("binary R2018", dict(version="R2018", binary=True)),
            ("Korean R12 in code page 949", dict(version="R12", layouts=(), encoding="cp949")),
            ("R12 without handles", dict(version="R12", layouts=())),
        ]
        for name, arguments in cases:
            with self.subTest(name):
                drawing = self.path("drawing.txt")  # a DXF by its content, whatever its name
                doc = make_dxf(drawing, **arguments)
                if name == "R12 without handles":
                    strip_handles(drawing)
                    doc = ezdxf.readfile(drawing)  # the handles ezdxf gives in file order
                if arguments.get("encoding"):
                    with open(drawing, "rb") as data:
                        self.assertIn("평면도".encode("cp949"), data.read())
                line = doc.modelspace().query("LINE")[0]
                result = self.run_script(["@dump"], drawing, modules=False)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                objects = self.dump(result)
                lines = [o for o in objects if o["class"] == "BvDbLine"]
                model_line = [o for o in lines if o["layout"] == "Model"]
                self.assertEqual([o["handle"] for o in model_line], [line.dxf.handle.upper()])
                texts = [o["text"] for o in objects if o["class"] == "BvDbText"]
                self.assertEqual(texts, ["plan 평면도"])
                layouts = {o["layout"] for o in lines}
                self.assertEqual(layouts, {"Model"} | set(arguments.get("layouts", ["Second"])))

    def test_what_is_not_carried_is_counted_in_one_line(self):
        drawing = self.path("solids.dxf")

        def unsupported(msp):
            msp.add_3dsolid()
            msp.add_3dsolid()
            msp.add_mesh()

        make_dxf(drawing, "R2018", unsupported)
        result = self.run_script([], drawing, modules=False)
        self.assertIn(f"{drawing}: 3 entities of 2 kinds not shown: 3DSOLID, MESH",
                      result.stdout.splitlines())

    def test_new_objects_get_handles_above_the_dxf_seed(self):
        drawing = self.path("seed.dxf")
        doc = make_dxf(drawing, "R2018")
        result = self.run_script(["LINE", "0,0", "5,5", "", "@dump"], drawing, modules=False)
        newest = [o for o in self.dump(result)
                  if o["class"] == "BvDbLine" and o["layout"] == "Model"][-1]
        self.assertEqual(newest["endPoint"], [5.0, 5.0, 0.0])
        self.assertGreaterEqual(int(newest["handle"], 16), int(doc.header["$HANDSEED"], 16))


class NotesOnDxfTest(DxfViewerTest):
    def draw_notes(self):
        """Opens plan.dxf, draws a line note in model space and one in the layout "Second"."""
        return ["@set view 2d", "QXNZX", "0,0", "10,10", "@esc", "LAYOUT", "Second", "QXNZX",
                "1,1", "5,5", "@esc"]

    def test_notes_are_saved_moved_and_erased_beside_a_dxf_that_is_never_written(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        before = file_hash(drawing)
        result = self.run_script(self.draw_notes() + ["@save"], drawing)
        self.assertIn(f"Saved the notes of {drawing}.", result.stdout.splitlines())
        self.assertNotIn(DRAWING_NOT_SAVED, result.stdout)
        self.assertEqual(file_hash(drawing), before)
        self.assertTrue(self.qxnote("path", drawing).strip().startswith(self.folder))
        rows = self.note_rows(drawing)
        self.assertEqual([r[2] for r in rows], ["Model", "Second"])
        moved = self.run_script(["@set view 2d", "@select last", "MOVE", "0,0", "3,0", "@save",
                                 "@dump"], drawing)
        self.assertEqual(file_hash(drawing), before, moved.stdout)
        self.assertNotIn(DRAWING_NOT_SAVED, moved.stdout)
        erased = self.run_script(["@set view 2d", "@set selectchoice 2", "AI_SELALL", "ERASE",
                                  "", "LAYOUT", "Second", "AI_SELALL", "ERASE", "", "@save",
                                  "@close"],
                                 drawing)
        self.assertEqual(file_hash(drawing), before, erased.stdout)
        self.assertNotIn(DRAWING_NOT_SAVED, erased.stdout)
        self.assertEqual(self.note_rows(drawing), [], erased.stdout)

    def test_a_save_says_that_changes_to_the_drawing_itself_are_not_kept(self):
        drawing = self.path("plan.dxf")
        line = make_dxf(drawing, "R2018").modelspace().query("LINE")[0].dxf.handle
        before = file_hash(drawing)
        for change in (["LINE", "20,20", "30,30", ""], [f"@select {line}", "ERASE"],
                       [f"@select {line}", "MOVE", "0,0", "3,0"],
                       [f"@select {line}", "CHPROP", "Color", "1", ""]):
            with self.subTest(change=change):
                result = self.run_script(["@set view 2d"] + change + ["@save", "@save"], drawing)
                out = result.stdout.splitlines()
                self.assertEqual(out.count(f"Saved the notes of {drawing}."), 2, result.stdout)
                # Said once: the second save follows no change.
                self.assertEqual(out.count(DRAWING_NOT_SAVED), 1, result.stdout)
                self.assertEqual(file_hash(drawing), before)

    def test_a_save_whose_notes_cannot_be_written_fails(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        os.makedirs(self.qxnote("path", drawing).strip())  # a folder where the data file goes
        result = self.run_script(self.draw_notes() + ["@save", "@saveas plan.dxf"], drawing)
        out = result.stdout.splitlines()
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertNotIn(f"Saved the notes of {drawing}.", out)
        # Both saves fail; the module's reason comes first, then the host's line.
        self.assertEqual(out.count(notes_not_saved(drawing)), 2, result.stdout)
        first = out.index(NOTES_SAVE_FAILED)
        self.assertEqual(out[first + 1], notes_not_saved(drawing), result.stdout)

    def test_notes_find_their_layouts_again_after_the_dxf_is_exported_anew(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        self.run_script(self.draw_notes() + ["@save"], drawing)
        # The CAD program exports the drawing again: a line changed, the layout renamed. The
        # note of the layout follows its block's handle, not the name.
        doc = ezdxf.readfile(drawing)
        doc.modelspace().query("LINE")[0].dxf.end = (200, 0)
        doc.layouts.rename("Second", "Renamed")
        doc.saveas(drawing)
        result = self.run_script(["@dump"], drawing)
        objects = self.dump(result)
        notes = {o["id"]: o["layout"] for o in objects if o["class"] == "QXNoteLine"}
        self.assertEqual(notes, {"1": "Model", "2": "Renamed"}, result.stdout)
        line = [o for o in objects if o["class"] == "BvDbLine" and o["layout"] == "Model"][0]
        self.assertEqual(line["endPoint"], [200.0, 0.0, 0.0])

    def test_save_as_a_dwg_writes_the_drawing_and_moves_the_notes(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        before = file_hash(drawing)
        result = self.run_script(self.draw_notes() + [
            "@saveas other.dxf", "@saveas plan.dwg", "@save", "@close"], drawing)
        out = result.stdout.splitlines()
        self.assertIn("The viewer writes no DXF: save the drawing under a .dwg name.", out)
        self.assertFalse(os.path.exists(self.path("other.dxf")))
        self.assertIn(f"Saved {self.path('plan.dwg')}.", out)
        self.assertEqual(file_hash(drawing), before)
        with open(self.path("plan.dwg"), encoding="utf-8") as native:
            self.assertEqual(json.load(native)["format"], "bvad-drawing")
        self.assertEqual([r[2] for r in self.note_rows(self.path("plan.dwg"))],
                         ["Model", "Second"])


def floor_plan(msp):
    """Two rooms of a floor plan in centimetres: wide walls, a door with its swing, room names, a
    dimension and a filled column."""
    walls = {"const_width": 20}
    msp.add_lwpolyline([(0, 0), (1200, 0), (1200, 800), (0, 800)], close=True,
                       dxfattribs=walls)
    msp.add_lwpolyline([(700, 0), (700, 350)], dxfattribs=walls)
    msp.add_lwpolyline([(700, 450), (700, 800)], dxfattribs=walls)
    msp.add_line((700, 350), (800, 350))
    msp.add_arc((700, 350), 100, 0, 90)
    msp.add_text("거실 LIVING", dxfattribs={"height": 40, "insert": (150, 380)})
    msp.add_text("BED", dxfattribs={"height": 40, "insert": (880, 580)})
    hatch = msp.add_hatch(color=8)
    hatch.paths.add_polyline_path([(1100, 20), (1180, 20), (1180, 100), (1100, 100)])
    dimension = msp.add_linear_dim(base=(0, -120), p1=(0, 0), p2=(1200, 0),
                                   override={"dimtxt": 30, "dimasz": 25})
    dimension.render()


class PictureTest(DxfViewerTest):
    def test_a_plan_with_notes(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018", floor_plan, base=False)
        picture = os.path.join(PICTURE_DIR, "dxf-plan-notes.png")
        if os.path.exists(picture):
            os.remove(picture)
        result = self.run_script([
            "@set view 2d", "QXNJX", "820,520", "1150,760", "@esc", "QXNJT", "400,150", "680,330",
            "@esc", "QXNTY", "100,550", "500,720", "@esc", "@save", f"@render {picture} 1200 900"],
            drawing)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertGreater(os.path.getsize(picture), 5000)
        self.assertEqual(len(self.note_rows(drawing)), 3)


class CloseQuestionTest(DxfViewerTest):
    def test_the_question_at_quitting_asks_about_the_notes_only(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        before = file_hash(drawing)
        os.environ["XDG_CACHE_HOME"] = self.cache
        session = terminal_session_test.Session(self.folder,
                                                ["--module-dir", MODULE_DIR, drawing])
        session.wait_for("Command: ")
        session.type("QXNZX\r0,0\r10,10\r\r")
        session.wait_for("Command: ", 2)
        session.type("QUIT\r")
        session.wait_for(f"Save changes to the notes of {drawing}? [Yes/No/Cancel] <Yes>: ")
        session.type("\r")
        self.assertEqual(session.end(), 0, session.output)
        self.assertIn(f"Saved the notes of {drawing}.", session.output)
        self.assertEqual(file_hash(drawing), before)
        self.assertEqual([r[2] for r in self.note_rows(drawing)], ["Model"])

    def test_a_failed_notes_save_keeps_the_session_and_asks_again(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        data_file = self.qxnote("path", drawing).strip()
        os.makedirs(data_file)  # a folder where the data file goes
        os.environ["XDG_CACHE_HOME"] = self.cache
        session = terminal_session_test.Session(self.folder,
                                                ["--module-dir", MODULE_DIR, drawing])
        session.wait_for("Command: ")
        session.type("QXNZX\r0,0\r10,10\r\r")
        session.wait_for("Command: ", 2)
        question = f"Save changes to the notes of {drawing}? [Yes/No/Cancel] <Yes>: "
        session.type("QUIT\r")
        session.wait_for(question)
        session.type("\r")
        session.wait_for(notes_not_saved(drawing) + "\r\nCommand: ")  # the session goes on
        self.assertNotIn("Saved the notes", session.output)
        os.rmdir(data_file)
        asked = session.output.count(question)
        session.type("QUIT\r")
        session.wait_for(question, asked + 1)
        session.type("\r")
        self.assertEqual(session.end(), 0, session.output)
        self.assertIn(f"Saved the notes of {drawing}.", session.output)
        self.assertEqual([r[2] for r in self.note_rows(drawing)], ["Model"])

    def test_a_drawing_changed_itself_is_offered_to_save_as_at_quitting(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        before = file_hash(drawing)
        os.environ["XDG_CACHE_HOME"] = self.cache
        session = terminal_session_test.Session(self.folder,
                                                ["--module-dir", MODULE_DIR, drawing])
        session.wait_for("Command: ")
        session.type("QXNZX\r0,0\r10,10\r\r")
        session.wait_for("Command: ", 2)
        session.type("LINE\r20,20\r30,30\r\r")
        session.wait_for("Command: ", 3)
        session.type("QUIT\r")
        session.wait_for(f"Save changes to {drawing} and its notes? [Yes/No/Cancel] <Yes>: ")
        session.type("\r")
        session.wait_for("Save the drawing as: ")
        session.type("plan.dwg\r")
        self.assertEqual(session.end(), 0, session.output)
        kept = self.path("plan.dwg")
        self.assertIn(f"Saved {kept}.", session.output)
        self.assertEqual(file_hash(drawing), before)
        with open(kept, encoding="utf-8") as native:
            lines = [o for o in json.load(native)["objects"] if o.get("class") == "BvDbLine"]
        self.assertIn([20.0, 20.0, 0.0], [o["fields"]["startPoint"] for o in lines])
        self.assertEqual([r[2] for r in self.note_rows(kept)], ["Model"])


class DamagedAndRefusedTest(DxfViewerTest):
    def outcome(self, drawing):
        """Opens the drawing with @open, then runs one more line: the viewer must go on, with a
        drawing open or saying there is none."""
        result = self.run_script([f"@open {drawing}", "@dump"], modules=False)
        self.assertLess(result.seconds, 60, result.stdout)
        self.assertIn(result.returncode, (0, 1), result.stderr)
        opened = any(o.get("name") == "*Model_Space" for o in self.dump(result))
        self.assertTrue(opened or "line 2: @dump: no drawing is open" in result.stdout,
                        result.stdout)
        lines = [line for line in result.stdout.splitlines() if drawing in line]
        return result, lines

    def test_damaged_files_are_refused_or_recovered_with_one_line(self):
        source = self.path("good.dxf")
        make_dxf(source, "R2018", lambda msp: msp.add_circle((5, 5), 2))
        with open(source, "rb") as data:
            good = data.read()
        cases = {f"cut at {share}%": good[:len(good) * share // 100] for share in (1, 30, 60, 99)}
        flipped = bytearray(good)
        for at in range(200, len(flipped), len(flipped) // 7):
            flipped[at] ^= 0x5A
        cases["bytes flipped"] = bytes(flipped)
        text = good.decode("utf-8")
        circle = ezdxf.readfile(source).modelspace().query("CIRCLE")[0].dxf.handle
        line = ezdxf.readfile(source).modelspace().query("LINE")[0].dxf.handle
        cases["duplicate handles"] = text.replace(f"\n  5\n{circle}\n", f"\n  5\n{line}\n")\
            .encode("utf-8")
        cases["missing block records"] = text.replace("BLOCK_RECORD", "BLOCK_RECORX")\
            .encode("utf-8")
        binary = self.path("binary.dxf")
        make_dxf(binary, "R2018", binary=True)
        with open(binary, "rb") as data:
            whole = data.read()
        binary_cuts = {f"binary cut at {share}%": whole[:len(whole) * share // 100]
                       for share in (10, 50, 70, 90, 99)}
        for name, content in {**cases, **binary_cuts}.items():
            with self.subTest(name):
                drawing = self.path("damaged.dxf")
                with open(drawing, "wb") as out:
                    out.write(content)
                result, lines = self.outcome(drawing)
                self.assertLessEqual(len(lines), 1, result.stdout)
                if result.returncode != 0:
                    self.assertEqual(len(lines), 1, result.stdout)
                if name in binary_cuts:  # recovery reads text files only: the cause says so
                    self.assertIn("cannot open the DXF: damaged binary DXF (only text DXF files "
                                  "can be recovered; export it again)", lines[0])

    def test_refusals_name_their_cause(self):
        make_dxf(self.path("plan.dxf"), "R2000")
        hang = self.path("hang.sh")
        with open(hang, "w", encoding="utf-8") as out:
            out.write("#!/bin/sh\nexec sleep 30\n")
        os.chmod(hang, 0o755)
        spin = self.path("spin.sh")
        with open(spin, "w", encoding="utf-8") as out:
            out.write("#!/bin/sh\nwhile :; do :; done\n")
        os.chmod(spin, 0o755)
        with open(self.path("cad.dwg"), "wb") as out:
            out.write(b"AC1032\x00\x00\x00\x00\x06\x01" + bytes(range(256)))
        cases = [
            ("no interpreter", "plan.dxf", {"DxfPython": ""},
             "a DXF drawing, which cannot be opened: the importer's Python with ezdxf is missing"),
            ("an importer that hangs", "plan.dxf", {"DxfPython": hang, "DxfImportSeconds": "1"},
             "cannot open the DXF: the importer took longer than its time limit of 7 s"),
            ("an importer that spins", "plan.dxf", {"DxfPython": spin, "DxfImportSeconds": "1"},
             "cannot open the DXF: the importer took longer than its time limit of 1 s of CPU"),
            ("an importer short of memory", "plan.dxf", {"DxfImportMemoryBytes": str(64 << 20)},
             "cannot open the DXF: the drawing needs more memory than the importer may use"),
            ("not a DXF", "cad.dwg", {},
             "is not a drawing of this viewer (a binary file); DXF drawings open: export it as "
             "DXF from the CAD program"),
        ]
        for name, file, settings, expected in cases:
            with self.subTest(name):
                self.settings = settings
                result, lines = self.outcome(self.path(file))
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertIn(expected, lines[0])
                self.assertLess(result.seconds, 20)


    def test_every_failure_at_the_memory_limit_names_it(self):
        # Short of memory, Python and ezdxf fail in several ways (MemoryError, an ENOMEM
        # OSError, a SystemError from C code): wherever the limit is met, the line names it.
        # Lines enough that the limits past the import fail in the reading and conversion.
        make_dxf(self.path("plan.dxf"), "R2000",
                 entities=lambda msp: [msp.add_line((i, 0), (i, 10)) for i in range(20000)])
        for megabytes in [*range(24, 90, 3), *range(90, 150, 10)]:
            with self.subTest(megabytes=megabytes):
                self.settings = {"DxfImportMemoryBytes": str(megabytes << 20)}
                result, lines = self.outcome(self.path("plan.dxf"))
                if result.returncode == 0:
                    continue  # enough to import this small drawing
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertIn("the drawing needs more memory than the importer may use",
                              lines[0])


class CacheAndProgressTest(DxfViewerTest):
    def entries(self):
        folder = os.path.join(self.cache, "bvviewer")
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def test_a_second_open_reads_the_cache_and_a_damaged_entry_is_rebuilt(self):
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        first = self.dump(self.run_script(["@dump"], drawing, modules=False))
        self.assertEqual(len(self.entries()), 1)
        self.settings = {"DxfPython": "/nonexistent/python3"}  # no importer: only the cache
        self.assertEqual(self.dump(self.run_script(["@dump"], drawing, modules=False)), first)
        entry = os.path.join(self.cache, "bvviewer", self.entries()[0])
        with open(entry, "rb") as data:
            kept = data.read()
        self.assertIn(b"[100.0,", kept)
        with open(entry, "wb") as data:  # still a drawing the reader takes, but not the DXF's
            data.write(kept.replace(b"[100.0,", b"[101.0,", 1))
        refused = self.run_script(["@dump"], drawing, modules=False)
        self.assertIn("the importer could not be started", refused.stdout)
        self.settings = {}
        self.assertEqual(self.dump(self.run_script(["@dump"], drawing, modules=False)), first)
        self.settings = {"DxfPython": "/nonexistent/python3"}
        self.assertEqual(self.dump(self.run_script(["@dump"], drawing, modules=False)), first)

    def test_the_cache_keeps_to_its_size(self):
        self.settings = {"DxfCacheBytes": "1"}
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        self.run_script([], drawing, modules=False)
        self.assertEqual(self.entries(), [])
        self.settings = {"DxfCacheBytes": str(30000)}
        for name in ("a.dxf", "b.dxf", "c.dxf"):
            make_dxf(self.path(name), "R2018", lambda msp, n=name: msp.add_text(n))
            self.run_script([], self.path(name), modules=False)
            time.sleep(0.05)
        total = sum(os.path.getsize(os.path.join(self.cache, "bvviewer", e))
                    for e in self.entries())
        self.assertLessEqual(total, 30000)
        self.assertGreaterEqual(len(self.entries()), 1)

    def test_an_open_longer_than_a_second_shows_its_progress(self):
        slow = self.path("slow.sh")
        with open(slow, "w", encoding="utf-8") as out:
            out.write(f"#!/bin/sh\nsleep 1.2\nexec {PYTHON} \"$@\"\n")
        os.chmod(slow, 0o755)
        self.settings = {"DxfPython": slow}
        drawing = self.path("plan.dxf")
        make_dxf(drawing, "R2018")
        result = self.run_script([], drawing, modules=False)
        progress = [line for line in result.stdout.splitlines()
                    if line.startswith("Opening the DXF: ")]
        self.assertTrue(progress, result.stdout)
        self.assertEqual(progress[-1], "Opening the DXF: 100%")
        self.settings = {}
        quick = self.run_script([], self.path("plan.dxf"), modules=False)
        self.assertNotIn("Opening the DXF", quick.stdout)


if __name__ == "__main__":
    VIEWER, QXNOTE, MODULE_DIR, PYTHON, PICTURE_DIR = sys.argv[1:6]
    terminal_session_test.VIEWER = VIEWER
    unittest.main(argv=sys.argv[:1] + sys.argv[6:])

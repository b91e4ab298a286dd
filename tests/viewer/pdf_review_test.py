#!/usr/bin/env python3
"""A drawing's review sent as PDF and CSV and a PDF reader's answer taken back: the real viewer
with the note module, the example drawing with one note of every kind, the PDF read back with
the qpdf tool, a reader's reply and state change made with qpdf's JSON update, and the page
looked at as a picture with pdftoppm.

Usage: pdf_review_test.py BVVIEWER MODULE_DIR QXNOTE PICTURE_DIR
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

VIEWER = ""
MODULE_DIR = ""
QXNOTE = ""
PICTURE_DIR = ""

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
REVIEW_TIME = "2027-01-04T10:00:00Z"

# The subtype each note of the example's model space becomes.
SUBTYPES = {"1": "/Line", "2": "/Line", "3": "/Circle", "4": "/Ink", "5": "/Polygon",
            "6": "/FreeText", "7": "/FreeText", "8": "/Text", "9": "/Text", "10": "/Text",
            "13": "/Square"}


def review(author, status, modified, *comments):
    """A note's "review" member; each comment is (id, author, time, text)."""
    return {"author": author, "created": "2027-01-02T08:00:00Z", "modified": modified,
            "status": status,
            "comments": [{"id": c[0], "author": c[1], "time": c[2], "text": c[3]}
                         for c in comments]}


REVIEWS = {
    "1": review("김검토", "answered", "2027-01-03T09:30:00Z",
                ("c1", "김검토", "2027-01-02T08:00:00Z", "선 위치 확인"),
                ("c2", "이설계", "2027-01-03T09:30:00Z", "수정했습니다, \"A\"안")),
    "13": review("Reviewer", "closed", "2027-01-03T10:00:00Z",
                 ("c1", "Reviewer", "2027-01-02T08:00:00Z", "Fill, please")),
    "11": review("Reviewer", "open", "2027-01-02T08:00:00Z",
                 ("c1", "Reviewer", "2027-01-02T08:00:00Z", "Sheet note")),
    "4": {"author": 5},  # not well formed: kept as it is
}


def pdf_objects(path):
    """The objects of a PDF as qpdf's JSON gives them, by "obj:N G R"."""
    out = subprocess.run(["qpdf", "--json", "--json-key=qpdf", path], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)["qpdf"][1]


def page_of(objects):
    return next(key for key, value in objects.items()
                if isinstance(value.get("value"), dict) and value["value"].get("/Type") == "/Page")


def annotations(objects):
    """The annotations of the first page, in order, as (reference, dictionary)."""
    return [(ref, objects["obj:" + ref]["value"])
            for ref in objects[page_of(objects)]["value"].get("/Annots", [])]


def text(value):
    """A PDF text string of qpdf's JSON ("u:..." or "b:...") as Python text."""
    if value.startswith("u:"):
        return value[2:]
    data = bytes.fromhex(value[2:])
    return data[2:].decode("utf-16-be") if data.startswith(b"\xfe\xff") else data.decode("latin-1")


def page_picture(pdf, hide_annotations):
    """The first page at 72 dpi (a pixel a point), as rows of (red, green, blue) pixels."""
    arguments = ["pdftoppm", "-r", "72", "-f", "1", "-l", "1"]
    if hide_annotations:
        arguments.append("-hide-annotations")
    data = subprocess.run(arguments + [pdf], check=True, capture_output=True).stdout
    fields = data.split(maxsplit=4)  # P6 width height maxval pixels
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return [[tuple(pixels[3 * (row * width + column):3 * (row * width + column) + 3])
             for column in range(width)] for row in range(height)]


class PdfReviewTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.folder = cls.scratch.name
        cls.settings = os.path.join(cls.folder, "settings.ini")
        cls.drawing = os.path.join(cls.folder, "plan.dwg")
        with open(os.path.join(EXAMPLES, "notes-demo-drawing.bvs"), encoding="utf-8") as source:
            make = source.read().replace("/tmp/qxn-notes-demo/plan.dwg", cls.drawing)
        cls.run_viewer(make.replace("@dump", ""))
        with open(os.path.join(EXAMPLES, "notes-round-trip.json"), encoding="utf-8") as source:
            notes = json.load(source)
        for note in notes:
            if note["localId"] in REVIEWS:
                note["review"] = REVIEWS[note["localId"]]
        data_file = cls.qxnote("path", cls.drawing).strip()
        os.makedirs(os.path.dirname(data_file), exist_ok=True)
        notes_file = os.path.join(cls.folder, "notes.json")
        with open(notes_file, "w", encoding="utf-8") as out:
            json.dump(notes, out, ensure_ascii=False)
        cls.qxnote("encode", notes_file, data_file)
        cls.exported = cls.run_viewer(
            f"@open {cls.drawing}\n@export pdf model.pdf\n@export pdf sheet.pdf Layout1\n"
            "@export csv notes.csv\n@export pdf none.pdf NoSuchLayout\n"
            "@export pdf no/such/folder.pdf\n@export svg x.svg\n")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    @classmethod
    def run_viewer(cls, script, check=True):
        script_file = os.path.join(cls.folder, "script.bvs")
        with open(script_file, "w", encoding="utf-8") as out:
            out.write(script)
        result = subprocess.run(
            [VIEWER, "--script", script_file, "--module-dir", MODULE_DIR, "--settings",
             cls.settings], capture_output=True, text=True, cwd=cls.folder,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen", QXN_REVIEW_TIME=REVIEW_TIME))
        if check and result.returncode not in (0, 1):
            raise AssertionError(result.stdout + result.stderr)
        return result

    @classmethod
    def qxnote(cls, *arguments):
        return subprocess.run([QXNOTE, "--settings", cls.settings] + list(arguments), check=True,
                              capture_output=True, text=True).stdout

    def path(self, name):
        return os.path.join(self.folder, name)

    def notes_by_name(self, pdf):
        objects = pdf_objects(self.path(pdf))
        return objects, {text(annotation["/NM"]): (ref, annotation)
                         for ref, annotation in annotations(objects)}

    def test_every_note_is_a_markup_annotation_at_its_place(self):
        self.assertIn("exported model.pdf (11 notes; 2 notes of other layouts are not on this page)",
                      self.exported.stdout.splitlines())
        objects, named = self.notes_by_name("model.pdf")
        for note_id, subtype in SUBTYPES.items():
            with self.subTest(note=note_id):
                self.assertIn(note_id, named)
                annotation = named[note_id][1]
                self.assertEqual(annotation["/Subtype"], subtype)
                appearance = annotation["/AP"]["/N"]
                self.assertEqual(objects["obj:" + appearance]["stream"]["dict"]["/BBox"],
                                 annotation["/Rect"])
        # The page's scale and place from the first line note, (10,10) to (120,10): every
        # other note's points follow from them.
        x1, y1, x2, y2 = named["1"][1]["/L"]
        self.assertAlmostEqual(y1, y2, places=1)
        scale = (x2 - x1) / 110.0
        def page(x, y):
            return x1 + (x - 10) * scale, y1 + (y - 10) * scale
        arrow = named["2"][1]
        self.assertEqual(arrow["/LE"], ["/None", "/ClosedArrow"])
        for got, want in zip(arrow["/L"], page(10, 30) + page(80, 60)):
            self.assertAlmostEqual(got, want, delta=0.02)
        left, bottom, right, top = named["13"][1]["/Rect"]
        (want_left, want_bottom), (want_right, want_top) = page(60, 130), page(110, 150)
        for got, want in ((left, want_left), (bottom, want_bottom), (right, want_right),
                          (top, want_top)):
            self.assertAlmostEqual(got, want, delta=6)  # grown for the line width
        self.assertLess(left, want_left)
        self.assertGreater(top, want_top)
        self.assertEqual(named["5"][1]["/BE"], {"/S": "/C", "/I": 1})
        self.assertEqual(len(named["5"][1]["/Vertices"]) % 2, 0)
        self.assertEqual(named["7"][1]["/IT"], "/FreeTextCallout")
        self.assertEqual(named["7"][1]["/CL"][:2], [round(c, 2) for c in page(150, 95)])
        self.assertEqual(text(named["6"][1]["/Contents"]), "검토: 치수 확인")
        # Notes of another layout stay out of this page.
        self.assertNotIn("11", named)

    def test_review_data_becomes_author_dates_replies_and_state(self):
        _, named = self.notes_by_name("model.pdf")
        line = named["1"][1]
        self.assertEqual(text(line["/T"]), "김검토")
        self.assertEqual(text(line["/Contents"]), "선 위치 확인")
        self.assertEqual(text(line["/CreationDate"]), "D:20270102080000Z")
        self.assertEqual(text(line["/M"]), "D:20270103093000Z")
        line_ref = named["1"][0]
        reply_ref, reply = named["1/c2"]
        self.assertEqual(reply["/IRT"], line_ref)
        self.assertEqual(reply["/Subtype"], "/Text")
        self.assertEqual(text(reply["/T"]), "이설계")
        self.assertEqual(text(reply["/Contents"]), "수정했습니다, \"A\"안")
        state = named["1#state"][1]
        self.assertEqual((state["/IRT"], text(state["/StateModel"]), text(state["/State"])),
                         (line_ref, "Review", "Accepted"))
        self.assertEqual(text(named["13#state"][1]["/State"]), "Cancelled")
        # An open note has no state, a note without review data no replies.
        self.assertFalse([name for name in named if name.startswith("2/") or name == "2#state"])

    def test_a_layout_exports_its_own_notes_and_what_cannot_be_exported_is_refused(self):
        self.assertIn("exported sheet.pdf (2 notes; 11 notes of other layouts are not on this page)",
                      self.exported.stdout.splitlines())
        _, named = self.notes_by_name("sheet.pdf")
        self.assertEqual(sorted(named), ["11", "12"])
        self.assertIn('cannot export the PDF none.pdf: the drawing has no layout "NoSuchLayout"',
                      self.exported.stdout)
        self.assertFalse(os.path.exists(self.path("none.pdf")))
        self.assertIn("cannot export the PDF no/such/folder.pdf: ", self.exported.stdout)
        self.assertIn("line 7: @export: expected pdf FILE [LAYOUT] or csv FILE",
                      self.exported.stdout)
        self.assertEqual(self.exported.returncode, 1)

    def test_the_page_shows_each_note_through_its_appearance(self):
        shown = page_picture(self.path("model.pdf"), hide_annotations=False)
        bare = page_picture(self.path("model.pdf"), hide_annotations=True)
        # The drawing is black on white, most notes are coloured: the page itself has none of
        # them, only their annotations do.
        def coloured(picture):
            return sum(1 for row in picture for (r, g, b) in row if max(r, g, b) - min(r, g, b) > 60)
        self.assertEqual(coloured(bare), 0)
        self.assertGreater(coloured(shown), 1000)
        _, named = self.notes_by_name("model.pdf")
        height = len(shown)
        for note_id in SUBTYPES:
            with self.subTest(note=note_id):
                left, bottom, right, top = named[note_id][1]["/Rect"]
                rows = range(max(0, int(height - top)), min(height, int(height - bottom) + 1))
                changed = sum(1 for row in rows for column in range(int(left), int(right) + 1)
                              if shown[row][column] != bare[row][column])
                self.assertGreater(changed, 10)
        os.makedirs(PICTURE_DIR, exist_ok=True)
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", self.path("model.pdf"),
                        os.path.join(PICTURE_DIR, "review-export")], check=True)

    def test_the_notes_list_has_a_row_per_note_of_every_layout(self):
        with open(self.path("notes.csv"), encoding="utf-8", newline="") as source:
            raw = source.read()
        self.assertTrue(raw.endswith("\r\n"))
        rows = list(csv.reader(io.StringIO(raw)))
        self.assertEqual(rows[0], ["ID", "kind", "layout", "author", "created", "status",
                                   "comments", "first comment"])
        by_id = {row[0]: row for row in rows[1:]}
        self.assertEqual(len(by_id), 13)
        self.assertEqual(by_id["1"], ["1", "line", "Model", "김검토", "2027-01-02T08:00:00Z",
                                      "answered", "2", "선 위치 확인"])
        self.assertEqual(by_id["11"][1:3], ["rectangle", "Layout1"])
        self.assertEqual(by_id["13"][5:8], ["closed", "1", "Fill, please"])

    def reader_answer(self, source, target, note_id, reply, state):
        """What a PDF reader writes: a reply (and a review state) under the note's annotation,
        added to SOURCE with qpdf's JSON update into TARGET."""
        objects = pdf_objects(self.path(source))
        page = page_of(objects)
        annots = list(objects[page]["value"]["/Annots"])
        parent = next(ref for ref, a in annotations(objects) if text(a["/NM"]) == note_id)
        number = max(int(key.split()[0][4:]) for key in objects if key.startswith("obj:")) + 1
        added = {}
        for dictionary in (reply, state):
            if dictionary is None:
                continue
            added[f"obj:{number} 0 R"] = {"value": dict(
                {"/Type": "/Annot", "/Subtype": "/Text", "/Rect": [10, 10, 30, 30],
                 "/IRT": parent}, **dictionary)}
            annots.append(f"{number} 0 R")
            number += 1
        added[page] = {"value": dict(objects[page]["value"], **{"/Annots": annots})}
        update = {"qpdf": [{"jsonversion": 2, "pushedinheritedpageresources": False,
                            "calledgetallpages": False, "maxobjectid": number}, added]}
        with open(self.path("update.json"), "w", encoding="utf-8") as out:
            json.dump(update, out, ensure_ascii=False)
        subprocess.run(["qpdf", self.path(source), "--update-from-json=" + self.path("update.json"),
                        self.path("updated.pdf")], check=True)
        os.replace(self.path("updated.pdf"), self.path(target))

    def test_a_readers_reply_and_state_come_back_as_one_undo_group(self):
        self.reader_answer("model.pdf", "answered.pdf", "1",
                           {"/NM": "u:reader-7", "/T": "u:Reader", "/Contents": "u:좋습니다",
                            "/M": "u:D:20270105100000+01'00'"},
                           {"/T": "u:Reader", "/StateModel": "u:Review", "/State": "u:Completed",
                            "/M": "u:D:20270105091500Z"})
        # A note without review data gets one, its description first (a text note's text, an
        # ellipse's empty); a note whose review data cannot be read keeps it.
        for note_id in ("6", "3", "4"):
            self.reader_answer("answered.pdf", "answered.pdf", note_id,
                               {"/T": "u:Reader", "/Contents": "u:Note " + note_id,
                                "/CreationDate": "u:D:20270105110000Z"}, None)
        result = self.run_viewer(
            f"@open {self.drawing}\n@import pdf answered.pdf\n@export csv imported.csv\n"
            "@export pdf imported.pdf\n"
            "@import pdf answered.pdf\nU\n@export csv undone.csv\n")
        lines = result.stdout.splitlines()
        self.assertIn("imported the review of answered.pdf: 3 replies, 1 status change; 1 note "
                      "keeps review data that cannot be read and is left as it is", lines)
        # Again: what is there already is not added twice.
        self.assertIn("imported the review of answered.pdf: 0 replies, 0 status changes; 1 note "
                      "keeps review data that cannot be read and is left as it is", lines)
        self.assertIn("Undone: IMPORT REVIEW", lines)
        with open(self.path("imported.csv"), encoding="utf-8", newline="") as source:
            imported = {row[0]: row for row in csv.reader(source)}
        self.assertEqual(imported["1"][5:7], ["resolved", "3"])
        self.assertEqual(imported["6"][3:8], ["", "2027-01-05T11:00:00Z", "open", "2",
                                              "검토: 치수 확인"])
        self.assertEqual(imported["3"][5:8], ["open", "2", ""])
        self.assertEqual(imported["4"][5:7], ["open", "0"])
        # Sent again, the ellipse's reply is a reply, not its description.
        _, named = self.notes_by_name("imported.pdf")
        ellipse_ref, ellipse = named["3"]
        self.assertEqual(text(ellipse["/Contents"]), "")
        replies = [a for _, a in named.values() if a.get("/IRT") == ellipse_ref]
        self.assertEqual([text(a["/Contents"]) for a in replies], ["Note 3"])
        with open(self.path("undone.csv"), encoding="utf-8", newline="") as source:
            undone = {row[0]: row for row in csv.reader(source)}
        self.assertEqual(undone["1"][5:7], ["answered", "2"])
        # Saved, the thread is in the drawing's data file, as the data-file tool lists it.
        self.run_viewer(f"@open {self.drawing}\n@import pdf answered.pdf\n@saveas copy.dwg\n")
        saved = {row[0]: row for row in csv.reader(io.StringIO(
            self.qxnote("export", "--format=csv", self.path("copy.dwg")), newline=""))}
        self.assertEqual(saved["1"][5:8], ["resolved", "3", "선 위치 확인"])
        self.assertEqual(saved["6"][6], "2")

    def test_odd_replies_fall_back_to_what_the_import_promises(self):
        # (reply, the comment it becomes: id, time, text; None when it is not added)
        fallback = "2027-01-03T10:00:00Z"  # the review's modified time before these replies
        cases = [
            # A dated reply first: the later ones' fallback is still the review's time before.
            ({"/NM": "u:13/r3", "/Contents": "u:offset", "/M": "u:D:20270105100000+09'00"},
             ("r3", "2027-01-05T01:00:00Z", "offset")),
            ({"/NM": "u:13/", "/Contents": "u:nothing after the slash"},
             ("pdf-2", fallback, "nothing after the slash")),
            ({"/NM": "u:13/r2", "/Contents": "u:impossible offset",
              "/M": "u:D:20270104100000+25'99'"}, ("r2", fallback, "impossible offset")),
            ({"/NM": "u:13/r1", "/Contents": "u:bad /M", "/M": "u:D:2027xx",
              "/CreationDate": "u:D:20270105120000Z"},
             ("r1", "2027-01-05T12:00:00Z", "bad /M")),
            ({"/NM": "u:13/r4", "/Contents": "/Name"}, None),
            ({"/NM": "u:13/r5"}, None),
            ({"/NM": "u:13/r6", "/Contents": "u: \n "}, None),
        ]
        self.reader_answer("model.pdf", "odd.pdf", "13", None, None)
        for reply, _ in cases:
            self.reader_answer("odd.pdf", "odd.pdf", "13", dict(reply, **{"/T": "u:Reader"}), None)
        result = self.run_viewer(f"@open {self.drawing}\n@import pdf odd.pdf\n@saveas odd.dwg\n")
        self.assertIn("imported the review of odd.pdf: 4 replies, 0 status changes",
                      result.stdout.splitlines())
        notes = json.loads(self.qxnote("decode", self.qxnote("path", self.path("odd.dwg")).strip()))
        comments = next(n for n in notes if n["localId"] == "13")["review"]["comments"]
        self.assertEqual([(c["id"], c["time"], c["text"]) for c in comments[1:]],
                         [comment for _, comment in cases if comment])

    def test_a_drawing_in_a_korean_folder_exports_and_imports_its_review(self):
        folder = self.path("검토도면")
        os.makedirs(folder, exist_ok=True)
        drawing = os.path.join(folder, "평면도.dwg")
        self.run_viewer(f"@open {self.drawing}\n@saveas {drawing}\n")
        self.reader_answer("model.pdf", "korean.pdf", "1", {"/T": "u:Reader",
                                                           "/Contents": "u:확인했습니다"}, None)
        result = self.run_viewer(f"@open {drawing}\n@export pdf {folder}/평면도.pdf\n"
                                 "@import pdf korean.pdf\n@save\n")
        self.assertIn(f"exported {folder}/평면도.pdf (11 notes; 2 notes of other layouts are not on "
                      "this page)", result.stdout.splitlines())
        # The other drawing's PDF is refused by its name, in one line, and the viewer goes on.
        self.assertIn("cannot import the review of korean.pdf: it was exported from plan.dwg",
                      result.stdout)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        objects = pdf_objects(os.path.join(folder, "평면도.pdf"))
        self.assertIn("평면도.dwg", json.dumps(objects, ensure_ascii=False))

    def test_notes_sharing_an_id_get_annotations_of_their_own(self):
        # A copied note keeps its original's ID (the data file may hold both): each has its own
        # annotation, and a reply to the copy comes back to the copy.
        drawing = self.path("copies.dwg")
        self.run_viewer(f"@open {self.drawing}\n@saveas {drawing}\n")
        with open(os.path.join(EXAMPLES, "notes-round-trip.json"), encoding="utf-8") as source:
            notes = json.load(source)
        original = next(note for note in notes if note["localId"] == "1")
        original["review"] = REVIEWS["1"]
        notes.append(dict(original, review=review("Copier", "open", "2027-01-03T09:00:00Z",
                                                  ("c1", "Copier", "2027-01-03T09:00:00Z",
                                                   "copy"))))
        notes_file = self.path("copies.json")
        with open(notes_file, "w", encoding="utf-8") as out:
            json.dump(notes, out, ensure_ascii=False)
        self.qxnote("encode", notes_file, self.qxnote("path", drawing).strip())
        self.run_viewer(f"@open {drawing}\n@export pdf copies.pdf\n")
        _, named = self.notes_by_name("copies.pdf")
        self.assertIn("1", named)
        self.assertIn("1 (2)", named)
        self.reader_answer("copies.pdf", "copies-answered.pdf", "1 (2)",
                           {"/T": "u:Reader", "/Contents": "u:to the copy"}, None)
        self.run_viewer(f"@open {drawing}\n@import pdf copies-answered.pdf\n"
                        "@export csv copies.csv\n")
        with open(self.path("copies.csv"), encoding="utf-8", newline="") as source:
            rows = [row for row in csv.reader(source) if row[0] == "1"]
        self.assertEqual([(row[3], row[6]) for row in rows], [("김검토", "2"), ("Copier", "2")])

    def test_a_state_older_than_the_notes_last_change_is_left(self):
        self.reader_answer("model.pdf", "stale.pdf", "13", None,
                           {"/StateModel": "u:Review", "/State": "u:Completed",
                            "/M": "u:D:20270101000000Z"})
        result = self.run_viewer(f"@open {self.drawing}\n@import pdf stale.pdf\n")
        self.assertIn("imported the review of stale.pdf: 0 replies, 0 status changes",
                      result.stdout)

    def test_a_file_that_is_not_our_pdf_is_refused_in_one_line(self):
        with open(self.path("broken.pdf"), "wb") as out:
            out.write(b"%PDF-1.4\n1 0 obj <<\n")
        subprocess.run(["qpdf", "--empty", self.path("empty.pdf")], check=True)
        # Note IDs repeat from drawing to drawing: another drawing's PDF is refused too.
        result = self.run_viewer(f"@open {self.drawing}\n@import pdf broken.pdf\n"
                                 "@import pdf empty.pdf\n@import pdf missing.pdf\n"
                                 "@import pdf\n@notes\n@saveas renamed.dwg\n"
                                 "@import pdf model.pdf\n")
        lines = result.stdout.splitlines()
        refusals = [line for line in lines if line.startswith("cannot import the review of ")]
        self.assertEqual(len(refusals), 4, result.stdout)
        self.assertEqual(refusals[3], "cannot import the review of model.pdf: it was exported "
                                      "from plan.dwg, not from renamed.dwg")
        self.assertTrue(refusals[0].startswith(
            "cannot import the review of broken.pdf: it is not a PDF that can be read ("))
        self.assertEqual(refusals[1], "cannot import the review of empty.pdf: it holds no "
                                      "annotation of a note of this drawing")
        self.assertIn("line 5: @import: expected pdf FILE", lines)
        self.assertIn("notes: 13 (0 hidden)", lines)
        self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    VIEWER, MODULE_DIR, QXNOTE, PICTURE_DIR = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1])

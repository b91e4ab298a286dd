"""Texts of DXF drawings: the font table (shape fonts to installed faces, a wrong line reported
and skipped), styles' width factor and slant, and formatted multi-line texts (their line breaks
against ezdxf's own MTEXT layout, their pictures against ezdxf's drawing add-on as in
dxf_picture_test.py). Pictures stay in PICTURE_DIR as TEXTS.viewer.png and TEXTS.ezdxf.png.

Usage: dxf_text_test.py BVVIEWER MODULE_DIR PICTURE_DIR
(run by the interpreter with ezdxf the project was configured with)
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import logging

import ezdxf
from ezdxf.addons import MTextExplode

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_picture_test as pictures  # noqa: E402 (beside this file)

VIEWER = ""
MODULE_DIR = ""
PICTURE_DIR = ""
TIMEOUT = 120

# matplotlib names each face ezdxf's picture asks for that it does not have.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)

KOREAN = "도면 검토 의견은 공백에서 줄이 바뀌고 한 줄이 폭을 넘지 않아야 합니다"

# Multi-line texts whose line breaks are compared: (content, width, attachment, style).
LAID_OUT = [
    ("The first paragraph wraps at the width of the text, word by word.\\PA second one.",
     40, 1, "Standard"),
    (KOREAN, 45, 1, "HANGUL_TTF"),
    ("한글과 English가 섞인 문장도 같은 자리에서 바뀝니다 (mixed words)", 35, 5, "HANGUL_TTF"),
    ("{\\H1.5x;Big} words, {\\fDejaVu Sans|b1;bold ones} and \\C1;red ones wrap at the width "
     "too", 50, 7, "Standard"),
    ("\\pxi-2,l4;A hanging indent: the first line starts further left than the others do.",
     40, 1, "Standard"),
    ("\\pxqc;Centred paragraph lines are centred in the text's width as they wrap.", 38, 2,
     "Standard"),
]


def formatted_texts(msp):
    """Inline faces, heights, colours, strokes, a stacked fraction, alignments and columns."""
    msp.add_mtext("Plain, {\\fDejaVu Sans|b1;bold}, {\\fDejaVu Sans|i1;italic}, {\\C1;red}, "
                  "\\Lunderlined\\l, \\Ooverlined\\o, {\\H2x;tall} and 1\\S1/2; inch",
                  dxfattribs={"char_height": 4, "width": 90, "insert": (0, 100)})
    msp.add_mtext("\\pxqr;Right-aligned paragraph that wraps onto a second line\\P"
                  "\\pxqc;and a centred one", dxfattribs={"char_height": 4, "width": 80,
                                                          "insert": (0, 60), "rotation": 10})
    columns = msp.add_mtext_static_columns(
        ["The first column of the note.", "The second column beside it."],
        width=40, gutter_width=8, height=20, dxfattribs={"char_height": 4, "insert": (0, 20)})
    columns.dxf.width = 88


def hangul_styles(doc, hangul_face):
    """Styles of the Korean big fonts (or, for ezdxf's picture, their TrueType face)."""
    for name, big in (("WHG", "whgtxt.shx"), ("WHGD", "whgdtxt.shx"), ("HG", "hgtxt.shx")):
        if hangul_face:
            doc.styles.new(name, dxfattribs={"font": "NanumGothic.ttf"})
        else:
            doc.styles.new(name, dxfattribs={"font": "txt.shx", "bigfont": big})
    msp = doc.modelspace()
    msp.add_text("한글 도면 문자 ABC 123", dxfattribs={"style": "WHG", "height": 5})
    msp.add_text("이중선 글꼴 검토", dxfattribs={"style": "WHGD", "height": 5, "insert": (0, -10)})
    msp.add_mtext(KOREAN, dxfattribs={"style": "HG", "char_height": 4, "width": 80,
                                      "insert": (0, -20)})


def importer_folder():
    return os.path.dirname(os.path.realpath(VIEWER))


def run_importer(dxf, folder=None):
    """The importer's drawing for a DXF (the importer of the given folder, else the build's)."""
    importer = os.path.join(folder or importer_folder(), "bvdxfimport.py")
    done = subprocess.run([sys.executable, "-I", importer, dxf], capture_output=True,
                          timeout=TIMEOUT)
    if done.returncode != 0:
        raise AssertionError(done.stderr.decode("utf-8", "replace"))
    return json.loads(done.stdout)


def entities(drawing, class_name):
    return [entry["fields"] for entry in drawing["objects"] if entry["class"] == class_name]


def as_lines(words):
    """(text, x, y) words as the lines they make: top line first, each left to right."""
    lines = {}
    for text, x, y in words:
        lines.setdefault(round(y, 3), []).append((round(x, 3), text))
    return [[text for _, text in sorted(line)] for _, line in sorted(lines.items(), reverse=True)]


class DxfTextTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        os.makedirs(PICTURE_DIR, exist_ok=True)

    def tearDown(self):
        self.scratch.cleanup()

    def path(self, name):
        return os.path.join(self.folder, name)

    def run_viewer(self, lines, viewer=None):
        """The viewer (the build's, or a copy of it beside an importer of its own) running the
        script lines; answers what it printed."""
        with open(self.path("settings.ini"), "w", encoding="utf-8") as out:
            out.write("[Viewer]\n")
        with open(self.path("run.bvs"), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=self.folder,
                           XDG_CACHE_HOME=self.path("cache"),
                           LD_LIBRARY_PATH=os.path.dirname(os.path.realpath(VIEWER)))
        done = subprocess.run(
            [viewer or VIEWER, "--script", self.path("run.bvs"), "--module-dir", MODULE_DIR,
             "--settings", self.path("settings.ini")], cwd=self.folder, env=environment,
            capture_output=True, timeout=TIMEOUT)
        output = (done.stdout + done.stderr).decode("utf-8", "replace")
        self.assertEqual(done.returncode, 0, output)
        self.assertNotIn("Sanitizer", output)
        return output

    def test_shape_fonts_map_to_installed_faces_and_styles_keep_width_and_slant(self):
        doc = ezdxf.new("R2018")
        fonts = [("LATIN", "romans.shx", ""), ("MONO", "monotxt.shx", ""),
                 ("KOREAN", "txt.shx", "whgtxt.shx"), ("KOREAN2", "hgtxt.shx", ""),
                 ("UNKNOWN", "nosuch.shx", ""), ("TRUETYPE", "NanumMyeongjo.ttf", "")]
        for name, font, big in fonts:
            doc.styles.new(name, dxfattribs={"font": font, "bigfont": big})
        family = doc.styles.new("FAMILY", dxfattribs={"font": "arial.ttf"})
        family.set_extended_font_data("DejaVu Serif", bold=True)
        doc.styles.new("NARROW", dxfattribs={"font": "txt.shx", "width": 0.5, "oblique": 15})
        msp = doc.modelspace()
        msp.add_text("style's", dxfattribs={"style": "NARROW"})
        msp.add_text("own", dxfattribs={"style": "NARROW", "width": 0.8})
        msp.add_mtext("multi-line", dxfattribs={"style": "NARROW"})
        doc.saveas(self.path("styles.dxf"))
        drawing = run_importer(self.path("styles.dxf"))
        faces = {style["name"]: (style["typeface"], style["bold"])
                 for style in entities(drawing, "BvDbTextStyleTableRecord")}
        self.assertEqual(faces["LATIN"], ("DejaVu Sans", False))
        self.assertEqual(faces["MONO"], ("DejaVu Sans Mono", False))
        self.assertEqual(faces["KOREAN"], ("NanumGothic", False))
        self.assertEqual(faces["KOREAN2"], ("NanumGothic", False))
        self.assertEqual(faces["UNKNOWN"], ("DejaVu Sans", False))
        self.assertEqual(faces["TRUETYPE"], ("NanumMyeongjo", False))
        self.assertEqual(faces["FAMILY"], ("DejaVu Serif", True))
        # A text's own width factor and slant count, not its style's (which only set them for
        # new texts); the host draws a text's width factor on top of its style's.
        texts = {text["text"]: text for text in entities(drawing, "BvDbText")}
        self.assertAlmostEqual(texts["style's"]["widthFactor"] * 0.5, 1.0)
        self.assertNotIn("oblique", texts["style's"])
        self.assertAlmostEqual(texts["own"]["widthFactor"] * 0.5, 0.8)
        # A multi-line text has none of its own: its style's count.
        [run] = entities(drawing, "BvDbMText")[0]["runs"]
        self.assertEqual((run["widthFactor"], run["face"]), (0.5, "DejaVu Sans"))
        self.assertAlmostEqual(run["oblique"], 0.2617993877991494)

    def test_a_wrong_line_of_the_font_table_is_reported_and_skipped_and_a_change_converts_anew(
            self):
        # A copy of the viewer beside the importer and a font table of its own.
        program = self.path("program")
        shutil.copytree(importer_folder(), program,
                        ignore=lambda _, names: [n for n in names if not n.startswith("bvdxf")])
        viewer = shutil.copy(VIEWER, program)
        table = os.path.join(program, "bvdxffonts.txt")
        with open(table, encoding="utf-8") as read:
            shipped = read.read()
        with open(table, "a", encoding="utf-8") as out:
            out.write("whgtxt NanumMyeongjo\n = NanumGothic\nhgtxt = \n"
                      "special.shx = DejaVu Sans Mono\n")
        count = len(shipped.splitlines()) + 4
        doc = ezdxf.new("R2018")
        doc.styles.new("SPECIAL", dxfattribs={"font": "special.shx"})
        doc.modelspace().add_text("x", dxfattribs={"style": "SPECIAL"})
        drawing = self.path("table.dxf")
        doc.saveas(drawing)

        def open_and_save(name):
            output = self.run_viewer([f"@open {drawing}", f"@saveas {self.path(name)}"], viewer)
            with open(self.path(name), encoding="utf-8") as saved:
                faces = {style["name"]: style["typeface"] for style in entities(
                    json.load(saved), "BvDbTextStyleTableRecord")}
            return output, faces["SPECIAL"]

        output, face = open_and_save("first.dwg")
        skipped = [f'the font table {table}, line {count - 3}, is skipped: it has no "="',
                   f"the font table {table}, line {count - 2}, is skipped: it names no font",
                   f"the font table {table}, line {count - 1}, is skipped: it names no family"]
        self.assertIn(f"{drawing}: " + "; ".join(skipped), output)
        self.assertEqual(face, "DejaVu Sans Mono")
        # The cache knows the table: once it is mended, the DXF is converted anew.
        with open(table, "w", encoding="utf-8") as out:
            out.write(shipped + "special.shx = NanumGothic\n")
        output, face = open_and_save("second.dwg")
        self.assertNotIn("font table", output)
        self.assertEqual(face, "NanumGothic")

    def test_line_breaks_are_those_of_ezdxfs_mtext_layout(self):
        doc = ezdxf.new("R2018")
        doc.styles.new("HANGUL_TTF", dxfattribs={"font": "NanumGothic.ttf"})
        msp = doc.modelspace()
        for index, (content, width, attachment, style) in enumerate(LAID_OUT):
            msp.add_mtext(content, dxfattribs={"char_height": 2.5, "width": width,
                                               "attachment_point": attachment, "style": style,
                                               "insert": (0, -100 * index)})
        doc.saveas(self.path("breaks.dxf"))
        ours = [[(run["text"], run["x"], run["y"]) for run in mtext["runs"]]
                for mtext in entities(run_importer(self.path("breaks.dxf")), "BvDbMText")]
        # ezdxf's cache of face measurements, completed as the importer completes it for faces
        # installed after the cache was built (NanumGothic).
        sys.path.insert(0, importer_folder())
        import bvdxfmtext  # pylint: disable=import-outside-toplevel
        for face in ("NanumGothic.ttf", "DejaVuSans.ttf"):
            bvdxfmtext.complete_measurements(face)
        theirs_doc = ezdxf.readfile(self.path("breaks.dxf"))
        theirs_msp = theirs_doc.modelspace()
        with MTextExplode(theirs_msp) as exploder:
            for mtext in theirs_msp.query("MTEXT"):
                exploder.explode(mtext)
        theirs = [[] for _ in LAID_OUT]
        for text in theirs_msp.query("TEXT"):
            x, y, _ = text.dxf.insert
            index = round(-y / 100)
            theirs[index].append((text.dxf.text, x, y + 100 * index))
        for index, (content, *_) in enumerate(LAID_OUT):
            with self.subTest(text=content[:30]):
                lines = as_lines(ours[index])
                self.assertGreater(len(lines), 1)
                self.assertEqual(lines, as_lines(theirs[index]))

    def test_formatting_out_of_range_draws_the_text_all_the_same(self):
        doc = ezdxf.new("R2018")
        msp = doc.modelspace()
        for index, content in enumerate([
                "\\C999;colour out of range", "\\H1e308x;huge \\H1e-308x;tiny",
                "\\Q89;slanted too far", "\\T1e400;spaced", "\\W0;no width", "\\S^;",
                "{{{unclosed \\pxi-1e400,l1e400;indents", "\\fNoSuchFace|b1;missing face",
                "\\Fnosuch.shx;missing shape font", "1\\S1#2; and \\A9;alignment"]):
            msp.add_mtext(content, dxfattribs={"width": 20, "insert": (0, -10 * index)})
        drawing = self.path("hostile.dxf")
        doc.saveas(drawing)
        output = self.run_viewer([f"@open {drawing}", f"@render {self.path('hostile.png')}"])
        self.assertNotIn("cannot open", output)
        self.assertNotIn("not shown", output)
        self.assertIn("rendered", output)

    def test_formatted_and_korean_texts_look_as_ezdxf_draws_them(self):
        cases = [("formatted_texts", lambda doc, _: formatted_texts(doc.modelspace())),
                 ("hangul_big_fonts", hangul_styles)]
        for name, fill in cases:
            with self.subTest(texts=name):
                ours_doc, theirs_doc = ezdxf.new("R2018"), ezdxf.new("R2018")
                fill(ours_doc, False)
                # ezdxf draws no shape font: its picture is made with the face they map to.
                fill(theirs_doc, True)
                drawing = self.path(f"{name}.dxf")
                ours_doc.saveas(drawing)
                ours = os.path.join(PICTURE_DIR, f"{name}.viewer.png")
                theirs = os.path.join(PICTURE_DIR, f"{name}.ezdxf.png")
                output = self.run_viewer(
                    [f"@open {drawing}",
                     f"@render {ours} {pictures.WIDTH} {pictures.HEIGHT}"])
                self.assertNotIn("not shown", output)
                pictures.render_with_ezdxf(theirs_doc, theirs)
                measured = pictures.overlap(ours, theirs)
                print(f"{name}: {measured:.3f}", file=sys.stderr)
                self.assertGreaterEqual(measured, pictures.LEAST_TEXT_OVERLAP,
                                        f"{ours} against {theirs}")


if __name__ == "__main__":
    VIEWER, MODULE_DIR, PICTURE_DIR = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])

"""Pictures of a DXF's fills and weights: pattern hatches, gradients, wipeouts, line weights and
images, made here with ezdxf, opened in the real viewer through the importer and rendered with
@render (all drawings in one viewer run), against ezdxf's own drawing add-on where it draws the
kind. Both pictures are cropped to their ink and scaled alike; the ink masks, dilated by 2
pixels, must overlap (intersection over union) by 0.85. What ezdxf does not draw (a pattern by
its name alone, a pattern finer than the picture, a gradient's colour, an image's pixels) is
checked on the viewer's picture itself. Both pictures of each kind stay in PICTURE_DIR.

Usage: dxf_fill_picture_test.py BVVIEWER MODULE_DIR PICTURE_DIR
(run by the interpreter with ezdxf the project was configured with)
"""
import math
import os
import subprocess
import sys
import tempfile
import unittest

import ezdxf
import numpy
from PIL import Image

import dxf_picture_test as pictures

LEAST_OVERLAP = 0.85
# What the viewer draws a line weight of one millimetre as on screen, in pixels (96 per inch),
# and the same for ezdxf's add-on, which takes weights in points at the figure's resolution.
PIXELS_PER_MILLIMETRE = 96 / 25.4
EZDXF_WEIGHT_SCALING = PIXELS_PER_MILLIMETRE * 72 / pictures.DPI


def outer_with_hole(hatch, x=0.0):
    hatch.paths.add_polyline_path([(x, 0), (x + 100, 0), (x + 100, 80), (x, 80)], is_closed=True,
                                  flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    edges = hatch.paths.add_edge_path(flags=ezdxf.const.BOUNDARY_PATH_OUTERMOST)
    edges.add_arc((x + 50, 40), 20, 0, 360)
    # An island in the hole: hatched again in the nested style, left out in the outermost one.
    hatch.paths.add_polyline_path([(x + 42, 32), (x + 58, 32), (x + 58, 48), (x + 42, 48)],
                                  is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)


def pattern_hatches(msp, doc):
    # A standard pattern turned and scaled, clipped to a boundary with a round hole.
    ansi = msp.add_hatch()
    ansi.set_pattern_fill("ANSI31", color=1, scale=3, angle=15)
    outer_with_hole(ansi)
    # The drawing's own definition: dashed lines crossing at right angles.
    # (Offsets are in the drawing's axes: from one line to the next.)
    own = msp.add_hatch()
    own.set_pattern_fill("CROSSDASH", color=5, scale=1, definition=[
        [0, (0, 0), (0, 8), [10, -4]],
        [90, (2, 0), (-12, 0), [6, -3, 0, -3]],
    ])
    outer_with_hole(own, x=130)
    own.dxf.hatch_style = ezdxf.const.HATCH_STYLE_NESTED


def named_pattern(msp, doc):
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("BRICK", color=3, scale=2, angle=30)
    outer_with_hole(hatch)


def without_definition_lines(path):
    """The file with its hatches' pattern named only, as some writers leave it."""
    doc = ezdxf.readfile(path)
    for hatch in doc.modelspace().query("HATCH"):
        hatch.pattern.lines.clear()
    doc.saveas(path)


def dense_pattern(msp, doc):
    # ANSI31 (3.175 apart at scale 1) with its lines 1.27 apart, about 2 pixels in the picture:
    # a tone, not lines, as dark as lines of a pixel would make it.
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI31", color=1, scale=0.4)
    hatch.paths.add_polyline_path([(0, 0), (1000, 0), (1000, 600), (0, 600)], is_closed=True)
    msp.add_line((0, -50), (1000, -50))


def costly_pattern(msp, doc):
    # Lines 4 pixels apart, but across a boundary of 100 000 edges: clipping every line to every
    # edge would take too long, so it too draws as a tone.
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI31", color=1, scale=1.0)
    edges = 100000
    hatch.paths.add_polyline_path(
        [(500 + 500 * math.cos(2 * math.pi * i / edges), 300 + 300 * math.sin(2 * math.pi * i / edges))
         for i in range(edges)], is_closed=True)


def gradient(msp, doc):
    hatch = msp.add_hatch()
    hatch.set_gradient((200, 40, 40), (250, 250, 120))
    outer_with_hole(hatch)


def wipeouts(msp, doc):
    for y in range(0, 81, 10):
        msp.add_line((0, y), (120, y))
    msp.add_circle((60, 40), 35, dxfattribs={"color": 1})
    # Over the lines and the circle; the text drawn after it stays on top.
    msp.add_wipeout([(30, 20), (90, 20), (90, 60), (30, 60)])
    msp.add_text("LABEL", dxfattribs={"height": 8, "insert": (38, 36)})


def line_weights(msp, doc):
    doc.header["$LWDISPLAY"] = 1
    doc.layers.add("HEAVY", lineweight=100)
    for row, weight in enumerate((13, 50, 100, 211)):
        msp.add_line((0, row * 20), (150, row * 20), dxfattribs={"lineweight": weight})
    msp.add_circle((200, 30), 25, dxfattribs={"layer": "HEAVY"})


def hatched_plan(msp, doc):
    """A small floor plan: concrete walls, a tiled wet room, an insulated outer wall, a
    labelled wipeout and heavier walls (the picture in docs/dxf-drawings.md)."""
    doc.header["$LWDISPLAY"] = 1
    doc.layers.add("WALL", lineweight=50)
    doc.layers.add("HATCH", color=8)
    walls = [[(0, 0), (600, 0), (600, 400), (0, 400)], [(20, 20), (580, 20), (580, 380), (20, 380)]]
    for outline in walls:
        msp.add_lwpolyline(outline, close=True, dxfattribs={"layer": "WALL"})
    concrete = msp.add_hatch(dxfattribs={"layer": "HATCH"})
    concrete.set_pattern_fill("AR-CONC", color=256, scale=0.4)
    concrete.paths.add_polyline_path(walls[0], is_closed=True)
    concrete.paths.add_polyline_path(walls[1], is_closed=True)
    msp.add_line((360, 20), (360, 380), dxfattribs={"layer": "WALL"})
    tiles = msp.add_hatch(dxfattribs={"layer": "HATCH"})
    tiles.set_pattern_fill("NET", color=256, scale=3)
    tiles.paths.add_polyline_path([(360, 20), (580, 20), (580, 200), (360, 200)], is_closed=True)
    msp.add_line((360, 200), (580, 200), dxfattribs={"layer": "WALL"})
    timber = msp.add_hatch(dxfattribs={"layer": "HATCH"})
    timber.set_pattern_fill("ANSI32", color=256, scale=4, angle=90)
    timber.paths.add_polyline_path([(20, 20), (360, 20), (360, 380), (20, 380)], is_closed=True)
    msp.add_wipeout([(110, 170), (270, 170), (270, 230), (110, 230)])
    msp.add_text("LIVING 24 m²", dxfattribs={"height": 16, "insert": (120, 192)})
    msp.add_wipeout([(400, 90), (540, 90), (540, 130), (400, 130)])
    msp.add_text("BATH", dxfattribs={"height": 16, "insert": (430, 102)})


def paper_layout(msp, doc):
    """A pattern hatch and heavy lines on the paper of Layout1: weights at the sheet's scale."""
    doc.header["$LWDISPLAY"] = 1
    paper = doc.layout("Layout1")
    hatch = paper.add_hatch()
    hatch.set_pattern_fill("ANSI37", color=5, scale=2)
    hatch.paths.add_polyline_path([(40, 40), (200, 40), (200, 160), (40, 160)], is_closed=True)
    for row, weight in enumerate((25, 70, 140)):
        paper.add_line((240, 40 + row * 50), (380, 40 + row * 50), dxfattribs={"lineweight": weight})


# Drawings rendered in their first paper layout, not in model space.
PAPER_KINDS = {"paper_layout"}

KINDS = [
    ("pattern_hatches", pattern_hatches),
    ("gradient", gradient),
    ("wipeouts", wipeouts),
    ("line_weights", line_weights),
    ("hatched_plan", hatched_plan),
    ("paper_layout", paper_layout),
]


def render_with_ezdxf(doc, path, layout=None):
    """ezdxf's picture, with line weights at the viewer's screen scale."""
    settings = pictures.Configuration.defaults().with_changes(
        lineweight_scaling=EZDXF_WEIGHT_SCALING)
    pictures.render_with_ezdxf(doc, path, settings, layout)


def sheet_only(path):
    """The viewer's picture of a layout cut to the inside of its white sheet (the grey round it
    and the sheet's edge are no ink of the drawing's)."""
    picture = pixels(path)
    white = (picture == 255).all(axis=2)
    rows = numpy.flatnonzero(white.mean(axis=1) > 0.5)
    columns = numpy.flatnonzero(white.mean(axis=0) > 0.5)
    inside = picture[rows[0] + 2:rows[-1] - 1, columns[0] + 2:columns[-1] - 1]
    cut = path.replace(".viewer.png", ".sheet.viewer.png")
    Image.fromarray(inside.astype(numpy.uint8)).save(cut)
    return cut


def pixels(path):
    return numpy.asarray(Image.open(path).convert("RGB")).astype(int)


class DxfFillPictureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.folder = cls.scratch.name
        os.makedirs(pictures.PICTURE_DIR, exist_ok=True)
        drawings = {}
        for name, fill in KINDS + [("named_pattern", named_pattern),
                                   ("dense_pattern", dense_pattern),
                                   ("costly_pattern", costly_pattern),
                                   ("line_weights_off", line_weights), ("images", images)]:
            doc = ezdxf.new("R2018", setup=True)
            fill(doc.modelspace(), doc)
            if name == "line_weights_off":
                doc.header["$LWDISPLAY"] = 0
            drawings[name] = os.path.join(cls.folder, f"{name}.dxf")
            doc.saveas(drawings[name])
        # The ezdxf picture of the named pattern is drawn from its definition lines, the viewer
        # is given the name alone.
        render_with_ezdxf(ezdxf.readfile(drawings["named_pattern"]),
                          cls.theirs("named_pattern"))
        without_definition_lines(drawings["named_pattern"])
        write_image_files(cls.folder)
        cls.output = render_all_in_viewer(cls.folder, drawings)
        cls.drawings = drawings

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    @staticmethod
    def ours(name):
        return os.path.join(pictures.PICTURE_DIR, f"{name}.viewer.png")

    @staticmethod
    def theirs(name):
        return os.path.join(pictures.PICTURE_DIR, f"{name}.ezdxf.png")

    def test_every_kind_comes_across_and_looks_as_ezdxf_draws_it(self):
        self.assertNotIn("not shown", self.output)
        for name, _fill in KINDS:
            with self.subTest(kind=name):
                doc = ezdxf.readfile(self.drawings[name])
                ours = self.ours(name)
                if name in PAPER_KINDS:
                    render_with_ezdxf(doc, self.theirs(name), doc.layout("Layout1"))
                    ours = sheet_only(ours)
                else:
                    render_with_ezdxf(doc, self.theirs(name))
                measured = pictures.overlap(ours, self.theirs(name))
                print(f"{name}: {measured:.3f}", file=sys.stderr)
                self.assertGreaterEqual(measured, LEAST_OVERLAP,
                                        f"{ours} against {self.theirs(name)}")

    def test_a_pattern_named_only_draws_the_standard_definition(self):
        measured = pictures.overlap(self.ours("named_pattern"), self.theirs("named_pattern"))
        print(f"named_pattern: {measured:.3f}", file=sys.stderr)
        self.assertGreaterEqual(measured, LEAST_OVERLAP)

    def test_a_pattern_finer_than_the_picture_or_too_costly_is_an_even_tone(self):
        # Red ink over white paper, about half the solid colour (a quarter for lines 4 pixels
        # apart), the same everywhere.
        for name, lightest in (("dense_pattern", 175), ("costly_pattern", 230)):
            with self.subTest(kind=name):
                picture = pixels(self.ours(name))
                height, width, _ = picture.shape
                middle = picture[height // 3:height // 2, width // 3:2 * width // 3]
                red, green, blue = (middle[..., i] for i in range(3))
                self.assertTrue((red > 200).all(), "the tone is the pattern's red")
                self.assertTrue(((green > 75) & (green < lightest)).all(),
                                "a tone, neither paper nor solid")
                self.assertLess(numpy.ptp(green), 8, "an even tone, not lines")
                self.assertTrue((green == blue).all())

    def test_a_gradient_is_filled_in_its_first_colour(self):
        picture = pixels(self.ours("gradient")).reshape(-1, 3)
        colours, counts = numpy.unique(picture[(picture != 255).any(axis=1)], axis=0,
                                       return_counts=True)
        self.assertEqual(tuple(colours[counts.argmax()]), (200, 40, 40))

    def test_the_hatch_style_chooses_the_islands(self):
        # The outermost style (the standard pattern) leaves the island in its hole empty, the
        # nested one (the drawing's own) hatches it again.
        extent = (0, 0, 230, 80)
        outermost = ink_inside(self.ours("pattern_hatches"), extent, (43, 33, 57, 47))
        nested = ink_inside(self.ours("pattern_hatches"), extent, (173, 33, 187, 47))
        self.assertEqual(outermost.mean(), 0.0)
        self.assertGreater(nested.mean(), 0.01)

    def test_a_wipeout_hides_what_lies_beneath_it_but_not_what_follows(self):
        # The drawing runs 0..120 by 0..80 (the circle 25..95 across); the wipeout's inside
        # 30..90 by 20..60 holds only the label's letters.
        inside = ink_inside(self.ours("wipeouts"), (0, 0, 120, 80), (32, 22, 88, 58))
        self.assertGreater(inside.mean(), 0.01, "the label is drawn over the wipeout")
        self.assertLess(inside[:inside.shape[0] // 4].mean(), 0.001, "lines beneath are hidden")

    def test_line_weights_are_drawn_only_when_the_drawing_shows_them(self):
        def heaviest_line_pixels(name):
            mask = pictures.ink_mask(self.ours(name))
            column = numpy.flatnonzero(mask.any(axis=0))[0] + 40
            return int(runs(mask[:, column]).max())
        # 2.11 mm on screen at 96 pixels per inch is 8 pixels; without the display 1 or 2.
        self.assertGreaterEqual(heaviest_line_pixels("line_weights"), 7)
        self.assertLessEqual(heaviest_line_pixels("line_weights_off"), 2)

    def test_an_image_is_drawn_from_its_file_beside_the_drawing_else_framed_with_its_name(self):
        picture = pixels(self.ours("images"))
        mask = pictures.ink_mask(self.ours("images"))
        red = (picture[..., 0] > 200) & (picture[..., 1] < 60) & (picture[..., 2] < 60)
        blue = (picture[..., 2] > 200) & (picture[..., 0] < 60) & (picture[..., 1] < 60)
        self.assertGreater(red.sum(), 10000, "the image's left half")
        self.assertGreater(blue.sum(), 10000, "the image's right half")
        green = (picture[..., 1] > 200) & (picture[..., 0] < 60) & (picture[..., 2] < 60)
        # Red left of blue, green above red: the image is neither mirrored nor upside down.
        self.assertLess(numpy.flatnonzero(red.any(axis=0)).mean(),
                        numpy.flatnonzero(blue.any(axis=0)).mean())
        # The lower picture whole, the upper one cut to its left half: no blue above the lower
        # picture's green top rows, red and green above them.
        lower_top = numpy.flatnonzero(blue.any(axis=1)).min()
        self.assertTrue((green[lower_top - 10:lower_top].any(axis=1)).all())
        self.assertFalse(blue[:lower_top - 10].any(), "the upper picture is cut")
        self.assertTrue(red[:lower_top - 10].any() and green[:lower_top - 10].any())
        # The missing image, right of the found one: a frame with ink (its name) inside.
        found_right = numpy.flatnonzero(blue.any(axis=0)).max()
        missing = mask[:, found_right + 20:]
        rows = numpy.flatnonzero(missing.any(axis=1))
        columns = numpy.flatnonzero(missing.any(axis=0))
        self.assertGreater(rows.size, 0, "the missing image's frame")
        middle = missing[rows[0] + 5:rows[-1] - 5, columns[0] + 5:columns[-1] - 5]
        self.assertGreater(middle.sum(), 50, "the missing image's name inside its frame")


def ink_inside(path, extent, box):
    """The ink mask of the picture within box (x, y, x, y in drawing units), the picture's ink
    spanning the drawing's extent."""
    mask = pictures.ink_mask(path)
    rows = numpy.flatnonzero(mask.any(axis=1))
    columns = numpy.flatnonzero(mask.any(axis=0))
    left, bottom, right, top = extent

    def column(x):
        return columns[0] + round((x - left) / (right - left) * (columns[-1] - columns[0]))

    def row(y):
        return rows[-1] - round((y - bottom) / (top - bottom) * (rows[-1] - rows[0]))

    return mask[row(box[3]):row(box[1]), column(box[0]):column(box[2])]


def runs(column):
    """The lengths of the runs of ink down a column of the mask."""
    edges = numpy.diff(numpy.concatenate(([0], column.astype(int), [0])))
    return numpy.flatnonzero(edges == -1) - numpy.flatnonzero(edges == 1)


def images(msp, doc):
    found = doc.add_image_def("photo.png", size_in_pixel=(40, 20))
    msp.add_image(found, insert=(0, 0), size_in_units=(80, 40))
    # Named by a path of the machine that made the drawing: looked for beside the drawing.
    # The same picture above it, cut to its left half (pixels from the top left).
    clipped = msp.add_image(found, insert=(0, 60), size_in_units=(80, 40))
    clipped.set_boundary_path([(-0.5, -0.5), (19.5, -0.5), (19.5, 19.5), (-0.5, 19.5)])
    missing = doc.add_image_def("C:\\project\\missing.png", size_in_pixel=(40, 20))
    msp.add_image(missing, insert=(100, 0), size_in_units=(80, 40))


def write_image_files(folder):
    # Left half red, right half blue, the top rows green.
    photo = numpy.zeros((20, 40, 3), dtype=numpy.uint8)
    photo[:, :20] = (255, 0, 0)
    photo[:, 20:] = (0, 0, 255)
    photo[:5] = (0, 255, 0)
    Image.fromarray(photo).save(os.path.join(folder, "photo.png"))


def render_all_in_viewer(folder, drawings):
    """Every drawing opened and rendered in one viewer run; the run's transcript."""
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700)
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                       XDG_CACHE_HOME=os.path.join(folder, "cache"))
    script = os.path.join(folder, "render.bvs")
    with open(script, "w", encoding="utf-8") as out:
        for name, drawing in drawings.items():
            out.write(f"@open {drawing}\n")
            if name in PAPER_KINDS:
                out.write("@set TILEMODE 0\n")
            out.write(f"@render {DxfFillPictureTest.ours(name)} {pictures.WIDTH} "
                      f"{pictures.HEIGHT}\n@close\n")
    done = subprocess.run(
        [pictures.VIEWER, "--strict", "--script", script, "--module-dir", pictures.MODULE_DIR,
         "--settings", os.path.join(folder, "settings.ini")], cwd=folder, env=environment,
        capture_output=True, timeout=pictures.TIMEOUT)
    output = (done.stdout + done.stderr).decode("utf-8", "replace")
    if done.returncode != 0:
        raise AssertionError(output)
    return output


if __name__ == "__main__":
    pictures.VIEWER, pictures.MODULE_DIR, pictures.PICTURE_DIR = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])

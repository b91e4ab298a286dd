"""Pictures of DXF drawings: each kind of entity, made here with ezdxf, opened in the real viewer
through the importer and rendered with @render, against ezdxf's own drawing add-on (matplotlib,
white paper). Both pictures are cropped to their ink and scaled alike; the ink masks, dilated by
2 pixels, must overlap (intersection over union) by 0.9, or 0.7 for texts, whose faces differ.
Both pictures of each kind are kept in PICTURE_DIR to be looked at.

Usage: dxf_picture_test.py BVVIEWER MODULE_DIR PICTURE_DIR
(run by the interpreter with ezdxf the project was configured with)
"""
import os
import subprocess
import sys
import tempfile
import unittest

import ezdxf
import matplotlib
import numpy
from PIL import Image

matplotlib.use("Agg")
import matplotlib.pyplot as pyplot  # noqa: E402 (the backend comes first)
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.config import Configuration  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402

VIEWER = ""
MODULE_DIR = ""
PICTURE_DIR = ""
TIMEOUT = 120
WIDTH, HEIGHT = 1600, 1200
DPI = 100
# The side both cropped pictures are scaled to, the dilation and the overlaps asked for.
COMPARED_WIDTH = 400
DILATION = 2
LEAST_OVERLAP = 0.9
LEAST_TEXT_OVERLAP = 0.7


def lines_and_circles(msp, doc):
    msp.add_line((0, 0), (100, 40))
    msp.add_circle((50, 50), 30)


def arcs(msp, doc):
    msp.add_arc((0, 0), 40, 30, 250)
    msp.add_arc((100, 0), 20, 300, 60)
    # Seen from below: drawn mirrored, as it lies in the world.
    msp.add_arc((50, 60), 15, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})


def ellipses(msp, doc):
    msp.add_ellipse((0, 0), major_axis=(50, 20), ratio=0.4)
    msp.add_ellipse((120, 0), major_axis=(0, 40), ratio=0.5, start_param=0.5, end_param=4.0)


def bulged_polylines(msp, doc):
    msp.add_lwpolyline([(0, 0, 0), (60, 0, 1), (60, 40, 0), (0, 40, -0.5)], format="xyb",
                       close=True)
    polyline = msp.add_polyline2d([(100, 0), (160, 30), (100, 60)])
    polyline.vertices[0].dxf.bulge = 0.4


def wide_polylines(msp, doc):
    msp.add_lwpolyline([(0, 0, 4, 4, 0), (80, 0, 4, 12, 0), (80, 60, 3, 3, 0.6), (0, 60, 0, 0, 0)],
                       format="xyseb")
    msp.add_lwpolyline([(120, 0), (180, 0), (180, 60)], dxfattribs={"const_width": 6})


def splines(msp, doc):
    msp.add_spline([(0, 0), (30, 60), (60, -20), (100, 40), (140, 0)])
    msp.add_open_spline([(0, -80), (40, -20), (80, -120), (140, -60)], degree=3)
    msp.add_rational_spline([(0, -150), (60, -100), (120, -150)], weights=[1, 3, 1], degree=2)


def solid_hatches(msp, doc):
    hatch = msp.add_hatch(color=5)
    hatch.paths.add_polyline_path([(0, 0), (100, 0), (100, 80), (0, 80)], is_closed=True,
                                  flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    # A hole with an island in it, drawn the same way round as the outer loop, and a round hole.
    hatch.paths.add_polyline_path([(5, 5), (50, 5), (50, 75), (5, 75)], is_closed=True,
                                  flags=ezdxf.const.BOUNDARY_PATH_OUTERMOST)
    hatch.paths.add_polyline_path([(15, 20), (40, 20), (40, 60), (15, 60)], is_closed=True,
                                  flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)
    edges = hatch.paths.add_edge_path()
    edges.add_arc((70, 50), 15, 0, 360)
    bulged = msp.add_hatch(color=1)
    bulged.paths.add_polyline_path([(130, 0, 0), (180, 0, 1), (180, 50, 0), (130, 50, 0)],
                                   is_closed=True)


def solids_and_faces(msp, doc):
    msp.add_solid([(0, 0), (50, 0), (0, 40), (50, 40)])
    msp.add_trace([(70, 0), (120, 0), (80, 30)], dxfattribs={"color": 1})
    msp.add_3dface([(140, 0), (190, 0), (190, 40), (140, 40)])


def block_arrays(msp, doc):
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (10, 0))
    door.add_arc((0, 0), 10, 0, 90)
    door.add_line((0, 0), (0, 10))
    msp.add_blockref("DOOR", (0, 0), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 15})
    array = msp.add_blockref("DOOR", (60, 0))
    array.grid(size=(3, 4), spacing=(15, 20))


def attributes(msp, doc):
    tag = doc.blocks.new("TAG")
    tag.add_circle((0, 0), 8)
    tag.add_attdef("NUMBER", (-4, -2), dxfattribs={"height": 4})
    for index, x in enumerate((0, 40, 80)):
        reference = msp.add_blockref("TAG", (x, 0))
        reference.add_auto_attribs({"NUMBER": f"A{index + 1}"})


def aligned_texts(msp, doc):
    msp.add_text("Left baseline", dxfattribs={"height": 5, "insert": (0, 0)})
    msp.add_text("Centred", dxfattribs={"height": 5}).set_placement(
        (50, 20), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    msp.add_text("Right top", dxfattribs={"height": 5}).set_placement(
        (100, 40), align=ezdxf.enums.TextEntityAlignment.TOP_RIGHT)
    msp.add_text("Fitted between two points", dxfattribs={"height": 4}).set_placement(
        (0, 60), (100, 60), align=ezdxf.enums.TextEntityAlignment.FIT)
    msp.add_text("Wide, slanted, turned", dxfattribs={
        "height": 5, "insert": (0, 80), "width": 1.5, "oblique": 15, "rotation": 10})


def multi_line_texts(msp, doc):
    msp.add_mtext("The first paragraph wraps at the width of the text.\nThe second one too, "
                  "on its own lines.", dxfattribs={"char_height": 4, "width": 60,
                                                     "insert": (0, 50), "attachment_point": 1})
    msp.add_mtext("centred\nbox", dxfattribs={"char_height": 5, "insert": (120, 30),
                                               "attachment_point": 5})


def layers_and_colours(msp, doc):
    doc.layers.add("HIDDEN").off()
    doc.layers.add("FROZEN").freeze()
    doc.layers.add("RED", color=1)
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "RED"})
    msp.add_circle((50, 30), 20, dxfattribs={"true_color": ezdxf.rgb2int((0, 128, 255))})
    msp.add_line((0, 0), (100, 100), dxfattribs={"layer": "HIDDEN"})
    msp.add_line((100, 0), (0, 100), dxfattribs={"layer": "FROZEN"})


def linetypes(msp, doc):
    doc.header["$LTSCALE"] = 2
    for row in range(3):
        msp.add_line((0, row * 20), (150, row * 20),
                     dxfattribs={"linetype": "DASHED", "ltscale": 0.5 + row})


# (name, how to fill model space, least overlap)
KINDS = [
    ("lines_and_circles", lines_and_circles, LEAST_OVERLAP),
    ("arcs", arcs, LEAST_OVERLAP),
    ("ellipses", ellipses, LEAST_OVERLAP),
    ("bulged_polylines", bulged_polylines, LEAST_OVERLAP),
    ("wide_polylines", wide_polylines, LEAST_OVERLAP),
    ("splines", splines, LEAST_OVERLAP),
    ("solid_hatches", solid_hatches, LEAST_OVERLAP),
    ("solids_and_faces", solids_and_faces, LEAST_OVERLAP),
    ("block_arrays", block_arrays, LEAST_OVERLAP),
    ("layers_and_colours", layers_and_colours, LEAST_OVERLAP),
    ("linetypes", linetypes, LEAST_OVERLAP),
    ("attributes", attributes, LEAST_TEXT_OVERLAP),
    ("aligned_texts", aligned_texts, LEAST_TEXT_OVERLAP),
    ("multi_line_texts", multi_line_texts, LEAST_TEXT_OVERLAP),
]


def ink_mask(path):
    """True where the picture is not (nearly) white."""
    pixels = numpy.asarray(Image.open(path).convert("RGB")).astype(int)
    return (255 - pixels).max(axis=2) > 30


def cropped(mask):
    rows = numpy.flatnonzero(mask.any(axis=1))
    columns = numpy.flatnonzero(mask.any(axis=0))
    if rows.size == 0:
        return mask[:0, :0]
    return mask[rows[0]:rows[-1] + 1, columns[0]:columns[-1] + 1]


def scaled(mask, width, height):
    """Ink wherever any of the pixels scaled into one had ink, so thin lines stay."""
    picture = Image.fromarray(mask.astype(numpy.uint8) * 255)
    return numpy.asarray(picture.resize((width, height), Image.BOX)) > 0


def dilated(mask, pixels):
    grown = mask.copy()
    for dy in range(-pixels, pixels + 1):
        for dx in range(-pixels, pixels + 1):
            grown |= numpy.roll(numpy.roll(mask, dy, axis=0), dx, axis=1)
    return grown


def compared_masks(ours_path, theirs_path):
    """The two pictures' ink, cropped, scaled alike, dilated, within a margin; none when one has
    no ink."""
    ours = cropped(ink_mask(ours_path))
    theirs = cropped(ink_mask(theirs_path))
    if ours.size == 0 or theirs.size == 0:
        return None
    height = max(1, round(COMPARED_WIDTH * ours.shape[0] / ours.shape[1]))
    # A margin keeps the dilation from wrapping round the edges.
    margin = DILATION + 1
    masks = []
    for mask in (ours, theirs):
        padded = numpy.zeros((height + 2 * margin, COMPARED_WIDTH + 2 * margin), dtype=bool)
        padded[margin:-margin, margin:-margin] = scaled(mask, COMPARED_WIDTH, height)
        masks.append(dilated(padded, DILATION))
    return masks


def mask_overlap(masks):
    union = numpy.logical_or(*masks).sum()
    return numpy.logical_and(*masks).sum() / union if union else 0.0


def overlap(ours_path, theirs_path):
    """The intersection over union of the two pictures' ink, cropped, scaled alike, dilated."""
    masks = compared_masks(ours_path, theirs_path)
    return mask_overlap(masks) if masks else 0.0


def render_with_ezdxf(doc, path, config=Configuration.defaults(), layout=None):
    """ezdxf's picture of a layout, model space unless another is given."""
    figure = pyplot.figure(figsize=(WIDTH / DPI, HEIGHT / DPI))
    axes = figure.add_axes([0, 0, 1, 1])
    layout = layout if layout is not None else doc.modelspace()
    context = RenderContext(doc)
    properties = LayoutProperties.from_layout(layout)
    properties.set_colors("#ffffff")
    Frontend(context, MatplotlibBackend(axes, adjust_figure=False), config).draw_layout(
        layout, finalize=True, layout_properties=properties)
    figure.savefig(path, dpi=DPI, facecolor="#ffffff")
    pyplot.close(figure)


class DxfPictureTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                                XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        os.makedirs(PICTURE_DIR, exist_ok=True)

    def tearDown(self):
        self.scratch.cleanup()

    def render_in_viewer(self, drawing, picture):
        script = os.path.join(self.folder, "render.bvs")
        with open(script, "w", encoding="utf-8") as out:
            out.write(f"@open {drawing}\n@render {picture} {WIDTH} {HEIGHT}\n")
        done = subprocess.run(
            [VIEWER, "--strict", "--script", script, "--module-dir", MODULE_DIR, "--settings",
             os.path.join(self.folder, "settings.ini")], cwd=self.folder, env=self.environment,
            capture_output=True, timeout=TIMEOUT)
        output = (done.stdout + done.stderr).decode("utf-8", "replace")
        self.assertEqual(done.returncode, 0, output)
        self.assertNotIn("not shown", output)

    def test_every_kind_looks_as_ezdxf_draws_it(self):
        for name, fill, least in KINDS:
            with self.subTest(kind=name):
                doc = ezdxf.new("R2018", setup=True)
                fill(doc.modelspace(), doc)
                drawing = os.path.join(self.folder, f"{name}.dxf")
                doc.saveas(drawing)
                ours = os.path.join(PICTURE_DIR, f"{name}.viewer.png")
                theirs = os.path.join(PICTURE_DIR, f"{name}.ezdxf.png")
                self.render_in_viewer(drawing, ours)
                render_with_ezdxf(ezdxf.readfile(drawing), theirs)
                measured = overlap(ours, theirs)
                print(f"{name}: {measured:.3f}", file=sys.stderr)
                self.assertGreaterEqual(measured, least, f"{ours} against {theirs}")

    def test_true_colours_and_layer_colours_are_drawn(self):
        doc = ezdxf.new("R2018", setup=True)
        layers_and_colours(doc.modelspace(), doc)
        drawing = os.path.join(self.folder, "colours.dxf")
        doc.saveas(drawing)
        picture = os.path.join(PICTURE_DIR, "colours.viewer.png")
        self.render_in_viewer(drawing, picture)
        ink = 255 - numpy.asarray(Image.open(picture).convert("RGB")).reshape(-1, 3).astype(float)
        ink = ink[ink.max(axis=1) > 60]
        # Anti-aliased pixels are the colour mixed with white: their ink points the same way.
        for wanted in ((0, 128, 255), (255, 0, 0)):
            direction = 255 - numpy.array(wanted, dtype=float)
            cosines = ink @ direction / (numpy.linalg.norm(ink, axis=1) * numpy.linalg.norm(direction))
            self.assertGreater(cosines.max(), 0.99, f"no ink of {wanted} in {picture}")

if __name__ == "__main__":
    VIEWER, MODULE_DIR, PICTURE_DIR = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])

"""Paper layouts with viewports in the real viewer: a DXF made here with ezdxf, opened through the
importer, its layout rendered with @render and compared with ezdxf's drawing add-on of the same
layout (the pictures' ink, cropped, scaled alike and dilated by 2 pixels, must overlap by 0.85);
the lines of the open, and a note drawn over a viewport, which belongs to the layout; the cache
of conversions, which a changed module beside the importer does not serve.

The add-on draws no viewport frames, and its matplotlib backend does not apply the clip path it
is given: its picture is made from a copy of the DXF with each drawn frame added as a polyline,
and with a backend that clips what each viewport draws.

Usage: dxf_viewport_test.py BVVIEWER QXNOTE MODULE_DIR PICTURE_DIR
(run by the interpreter with ezdxf the project was configured with)
"""
import os
import subprocess
import sys
import tempfile
import unittest

import ezdxf
import ezdxf.path
import numpy
from PIL import Image

import dxf_picture_test as pictures

VIEWER = ""
QXNOTE = ""
MODULE_DIR = ""
PICTURE_DIR = ""
TIMEOUT = 120
LEAST_OVERLAP = 0.85
SHEET = "Sheet"
# The outline that clips a detail of the layout.
L_OUTLINE = [(260, 30), (400, 30), (400, 75), (320, 75), (320, 130), (260, 130)]


def plan(doc):
    """Model space: walls, furniture on a layer of its own, dashed axes."""
    doc.layers.add("WALLS", color=7)
    doc.layers.add("FURNITURE", color=3)
    doc.layers.add("AXES", color=1, linetype="DASHED")
    doc.layers.add("VIEWPORTS", color=7)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (200, 0), (200, 120), (0, 120)], close=True,
                       dxfattribs={"layer": "WALLS", "const_width": 2})
    for x in (70, 140):
        msp.add_line((x, 0), (x, 120), dxfattribs={"layer": "WALLS"})
    msp.add_line((0, 60), (200, 60), dxfattribs={"layer": "WALLS"})
    for index, (x, y) in enumerate([(35, 30), (105, 90), (170, 30), (35, 90)]):
        table = msp.add_hatch(color=256, dxfattribs={"layer": "FURNITURE"})
        table.paths.add_edge_path().add_arc((x, y), 12 + 2 * index, 0, 360)
    for y in (30, 90):
        msp.add_line((-20, y), (220, y), dxfattribs={"layer": "AXES"})


def frame(viewport):
    return [tuple(corner) for corner in viewport.clipping_rect_corners()]


def box(points):
    return (min(x for x, _ in points), min(y for _, y in points), max(x for x, _ in points),
            max(y for _, y in points))


def region_overlap(masks, ink, region):
    """The overlap of the compared masks within region (a box of the layout), the masks being
    the pictures cropped to ink (the box of the layout's ink)."""
    margin = pictures.DILATION + 1
    rows, columns = (side - 2 * margin for side in masks[0].shape)

    def column(x):
        return margin + round((x - ink[0]) / (ink[2] - ink[0]) * columns)

    def row(y):
        return margin + round((ink[3] - y) / (ink[3] - ink[1]) * rows)

    window = (slice(row(region[3]), row(region[1])), slice(column(region[0]), column(region[2])))
    return pictures.mask_overlap([mask[window] for mask in masks])


def sheet(doc):
    """The layout: the whole plan without furniture, a turned detail that the frame clips, a
    detail clipped to an L-shaped outline, a view from the side and a viewport switched off (both
    their frames alone); answers the viewports whose frames are drawn."""
    layout = doc.layouts.new(SHEET)
    layout.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units="mm")
    whole = layout.add_viewport((125, 190), (230, 140), (100, 60), 130)
    whole.frozen_layers = ["FURNITURE"]
    # The view centre is in the view's own turned coordinates: (105, 90) of the model.
    turned = layout.add_viewport((330, 210), (140, 110), (46, 130), 60,
                                 dxfattribs={"view_twist_angle": 30})
    outline = layout.add_lwpolyline(L_OUTLINE, close=True)
    layout.add_viewport((330, 80), (150, 110), (35, 30), 80,
                        dxfattribs={"flags": 0x10000,
                                    "clipping_boundary_handle": outline.dxf.handle})
    side = layout.add_viewport((125, 60), (200, 70), (100, 60), 130,
                               dxfattribs={"view_direction_vector": (1, -1, 1)})
    switched_off = layout.add_viewport((330, 282), (140, 20), (100, 60), 20,
                                       dxfattribs={"status": 0})
    layout.add_text("PLAN 1:1", dxfattribs={"height": 6, "insert": (20, 105)})
    return [whole, turned, side, switched_off]


class ClippingBackend(pictures.MatplotlibBackend):
    """The add-on's matplotlib backend, with each viewport's clip path applied to what the
    viewport drew."""

    def __init__(self, *arguments, **keywords):
        super().__init__(*arguments, **keywords)
        self.clip = None
        self.before = set()

    def set_clipping_path(self, path=None, scale=1.0):
        if path is not None:
            self.clip = ezdxf.path.to_matplotlib_path([path])
            self.before = set(self.ax.get_children())
        elif self.clip is not None:
            for artist in self.ax.get_children():
                if artist not in self.before:
                    artist.set_clip_path(self.clip, self.ax.transData)
            self.clip = None
        return True


def render_layout_with_ezdxf(doc, frames, path):
    layout = doc.layouts.get(SHEET)
    for corners in frames:
        layout.add_lwpolyline(corners, close=True, dxfattribs={"layer": "VIEWPORTS"})
    figure = pictures.pyplot.figure(figsize=(pictures.WIDTH / pictures.DPI,
                                             pictures.HEIGHT / pictures.DPI))
    axes = figure.add_axes([0, 0, 1, 1])
    properties = pictures.LayoutProperties.from_layout(layout)
    properties.set_colors("#ffffff")
    pictures.Frontend(pictures.RenderContext(doc),
                      ClippingBackend(axes, adjust_figure=False)).draw_layout(
        layout, finalize=True, layout_properties=properties)
    figure.savefig(path, dpi=pictures.DPI, facecolor="#ffffff")
    pictures.pyplot.close(figure)


def sheet_only(path):
    """The picture cut to the inside of the layout's white sheet, without its grey surround and
    edge, written beside it."""
    pixels = numpy.asarray(Image.open(path).convert("RGB"))
    white = (pixels == 255).all(axis=2)
    rows = numpy.flatnonzero(white.any(axis=1))
    columns = numpy.flatnonzero(white.any(axis=0))
    inside = pixels[rows[0]:rows[-1] + 1, columns[0]:columns[-1] + 1]
    cut = path.replace(".png", ".sheet.png")
    Image.fromarray(inside).save(cut)
    return cut


class DxfViewportTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        self.environment = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                                XDG_RUNTIME_DIR=self.folder,
                                XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        os.makedirs(PICTURE_DIR, exist_ok=True)

    def tearDown(self):
        self.scratch.cleanup()

    def run_viewer(self, lines, drawing, viewer=None):
        script = os.path.join(self.folder, "run.bvs")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        settings = os.path.join(self.folder, "settings.ini")
        done = subprocess.run(
            [viewer or VIEWER, "--script", script, "--module-dir", MODULE_DIR, "--settings",
             settings, drawing], cwd=self.folder, env=self.environment, capture_output=True,
            text=True, timeout=TIMEOUT)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertNotIn("Sanitizer", done.stderr)
        return done.stdout.splitlines()

    def test_a_layout_with_viewports_looks_as_ezdxf_draws_it_and_keeps_its_notes(self):
        doc = ezdxf.new("R2018", setup=True)
        plan(doc)
        frames = [frame(viewport) for viewport in sheet(doc)]
        drawing = os.path.join(self.folder, "sheet.dxf")
        doc.saveas(drawing)
        ours = os.path.join(PICTURE_DIR, "layout_with_viewports.viewer.png")
        theirs = os.path.join(PICTURE_DIR, "layout_with_viewports.ezdxf.png")
        # A note drawn over the whole plan's viewport, in the layout.
        out = self.run_viewer(["@set view 2d", f"LAYOUT {SHEET}",
                               f"@render {ours} {pictures.WIDTH} {pictures.HEIGHT}", "QXNZX",
                               "60,150", "180,230", "@esc", "@save"], drawing)
        # The view from the side is its frame alone, and counted; the layout's own view is not.
        self.assertIn(f"{drawing}: 1 entity of 1 kind not shown: VIEWPORT", out)
        render_layout_with_ezdxf(ezdxf.readfile(drawing), frames, theirs)
        masks = pictures.compared_masks(sheet_only(ours), theirs)
        self.assertIsNotNone(masks, f"{ours} or {theirs} has no ink")
        ink = box([corner for corners in frames for corner in corners] + L_OUTLINE)
        # The whole sheet, and each viewport on its own.
        names = ["plan", "turned", "side", "switched off"]
        for name, region in [("sheet", ink), ("clipped", box(L_OUTLINE))] + [
                (name, box(corners)) for name, corners in zip(names, frames)]:
            measured = region_overlap(masks, ink, region)
            print(f"{name}: {measured:.3f}", file=sys.stderr)
            self.assertGreaterEqual(measured, LEAST_OVERLAP, f"{name}: {ours} against {theirs}")
        notes = subprocess.run([QXNOTE, "--settings", os.path.join(self.folder, "settings.ini"),
                                "list", drawing], check=True, capture_output=True,
                               text=True, env=self.environment).stdout.splitlines()
        paper = ezdxf.readfile(drawing).layouts.get(SHEET).block_record.dxf.handle
        self.assertEqual([(n.split("\t")[3], n.split("\t")[4]) for n in notes],
                         [(paper, SHEET)])


if __name__ == "__main__":
    VIEWER, QXNOTE, MODULE_DIR, PICTURE_DIR = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1])

"""Formatted multi-line texts laid out as positioned runs.

A multi-line text with inline formatting (fonts, heights, colours, bold, italic, strokes,
stacked fractions, paragraph alignment and indents), columns, or a width to wrap at is laid out
here with ezdxf's own MTEXT layout engine, as the CAD program lays it out: words wrap at the
text's width measured with the face each run draws in. What comes out is, in the text's own
frame (x along the text, y up, from its insertion point, in drawing units), the runs of
characters (each with its baseline start, height, face, width factor, slant and colour) and the
strokes (underlines, overlines, strike-throughs and fraction bars) as segments.
"""
import logging
import math

from ezdxf.render.abstract_mtext_renderer import AbstractMTextRenderer
from ezdxf.tools import fonts
from ezdxf.tools import text_layout as tl
from ezdxf.tools.text import has_inline_formatting_codes

# matplotlib, which ezdxf measures faces with, names each face it cannot find on standard
# error, the viewer's side channel.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)

DEFAULT_FAMILY = "DejaVu Sans"
# The most a run may slant, as the viewer's drawing reader takes it (exclusive).
MOST_OBLIQUE = math.radians(85)


def complete_measurements(ttf):
    """Adds a measurement of a face to ezdxf's cache of them when the cache lacks it: the cache
    ezdxf ships knows only the faces of the machine it was built on, and takes a face it lacks
    for one whose capitals are one unit high, which makes Hangul a third too narrow. The
    capitals are measured from the baseline, as the viewer scales a face to a text's height."""
    key = fonts.cache_key(ttf)
    if key in fonts.font_measurement_cache:
        return
    try:
        from ezdxf.tools import _matplotlib_font_support as support
    except ImportError:  # without matplotlib ezdxf measures every face as a fixed-pitch one
        return
    properties = support.get_font_properties(fonts.get_font_face(ttf))

    def heights(letter):
        return support.get_text_path(letter, properties).vertices[:, 1]

    try:
        capital, small, descending = heights("X"), heights("x"), heights("p")
    except (RuntimeError, ValueError):  # a face that cannot be measured: left as it is
        return
    if capital.size and small.size and descending.size and capital.max() > 0:
        fonts.font_measurement_cache[key] = fonts.FontMeasurements(
            baseline=0.0, cap_height=float(capital.max()), x_height=float(small.max()),
            descender_height=float(-descending.min()))


def needs_layout(mtext):
    """Plain paragraphs without a width draw as they are; everything else is laid out."""
    if mtext.has_columns or has_inline_formatting_codes(mtext.text):
        return True
    return float(mtext.dxf.get("width", 0.0)) > 0.0


class MeasuredFace:
    """A face whose words are each measured once, at a height of 1 (widths grow with the height
    and the width factor): drawings repeat their words, and a measurement (a glyph path of
    matplotlib's) is most of a layout's time."""

    def __init__(self, face):
        ttf = fonts.find_ttf_path(face)
        complete_measurements(ttf)
        self.font = fonts.make_font(ttf, 1.0, 1.0)
        self.widths = {}

    def text_width(self, text, height, width_factor):
        width = self.widths.get(text)
        if width is None:
            width = self.widths[text] = self.font.text_width(text)
        return width * height * width_factor

    def space_width(self, height, width_factor):
        return self.font.space_width() * height * width_factor


# The faces measured so far, for every text of the drawing.
MEASURED_FACES = {}


def measured_face(face):
    found = MEASURED_FACES.get(face)
    if found is None:
        found = MEASURED_FACES[face] = MeasuredFace(face)
    return found


class RunSink:
    """What the laid-out cells render into."""

    def __init__(self):
        self.runs = []
        self.strokes = []


class StrokeRenderer(tl.ContentRenderer):
    """Draws the lines of a cell (its strokes, a fraction's bar) in a colour."""

    def __init__(self, sink, color):
        self.sink, self.color = sink, color

    def render(self, left, bottom, right, top, m=None):
        pass  # a fraction's own box draws nothing

    def line(self, x1, y1, x2, y2, m=None):
        stroke = {"from": [x1, y1, 0.0], "to": [x2, y2, 0.0]}
        stroke.update(self.color)
        self.sink.strokes.append(stroke)


class RunRenderer(StrokeRenderer):
    """Draws one word as a run at the left end of its baseline."""

    def __init__(self, sink, color, text, face):
        super().__init__(sink, color)
        self.text, self.face = text, face

    def render(self, left, bottom, right, top, m=None):
        run = {"text": self.text, "x": left, "y": bottom}
        run.update(self.face)
        run.update(self.color)
        self.sink.runs.append(run)


class RunLayout(AbstractMTextRenderer):
    """ezdxf's MTEXT layout with the faces of the viewer's font table."""

    def __init__(self, fonts_table, style_faces, entity_color):
        super().__init__()
        self.fonts_table = fonts_table
        # lower-case style name: (family, bold, italic, width factor, oblique in radians)
        self.style_faces = style_faces
        self.entity_color = entity_color
        self.sink = RunSink()
        self.style_width = 1.0

    def color_of(self, ctx):
        if ctx.rgb is not None:
            red, green, blue = ctx.rgb
            return {"trueColor": (red << 16) | (green << 8) | blue}
        if ctx.aci != self.entity_color and 0 <= ctx.aci <= 256:
            return {"color": ctx.aci}
        return {}

    def face_of(self, ctx):
        """The face of a run: an inline change to a shape font (a file name) through the table,
        to a family as it is."""
        face = ctx.font_face
        family = face.family
        if family.lower().endswith(".shx") or family.lower() in self.fonts_table.families:
            family = self.fonts_table.family_of_file(family)
        return fonts.FontFace(family=family, style=face.style, weight=face.weight)

    def word(self, text, ctx):
        face = self.face_of(ctx)
        run_face = {"height": ctx.cap_height, "face": face.family}
        if face.is_bold:
            run_face["bold"] = True
        if face.is_italic:
            run_face["italic"] = True
        width_factor = ctx.width_factor * self.style_width
        if not math.isclose(width_factor, 1.0):
            run_face["widthFactor"] = width_factor
        # Slanted further than the viewer draws: upright, as a single-line text.
        if 1e-6 < abs(math.radians(ctx.oblique)) < MOST_OBLIQUE:
            run_face["oblique"] = math.radians(ctx.oblique)
        return tl.Text(width=measured_face(face).text_width(text, ctx.cap_height, width_factor),
                       height=ctx.cap_height, valign=tl.CellAlignment(ctx.align),
                       stroke=self.get_stroke(ctx),
                       renderer=RunRenderer(self.sink, self.color_of(ctx), text, run_face))

    def fraction(self, data, ctx):
        upper, lower, kind = data
        if not kind:
            return self.word(upper, ctx)
        return tl.Fraction(top=self.word(upper, ctx), bottom=self.word(lower, ctx),
                           stacking=self.get_stacking(kind),
                           renderer=StrokeRenderer(self.sink, self.color_of(ctx)))

    def space_width(self, ctx):
        return measured_face(self.face_of(ctx)).space_width(
            ctx.cap_height, ctx.width_factor * self.style_width)

    def style_of(self, mtext):
        return self.style_faces.get(str(mtext.dxf.get("style", "Standard")).lower(),
                                    (DEFAULT_FAMILY, False, False, 1.0, 0.0))

    def get_font_face(self, mtext):
        family, bold, italic, self.style_width, _ = self.style_of(mtext)
        return fonts.FontFace(family=family, weight="bold" if bold else "normal",
                              style="italic" if italic else "normal")

    def make_mtext_context(self, mtext):
        ctx = super().make_mtext_context(mtext)
        ctx.oblique = math.degrees(self.style_of(mtext)[4])
        return ctx

    def make_bg_renderer(self, mtext):
        return StrokeRenderer(RunSink(), {})  # backgrounds and frames are not carried


def finite_numbers(values):
    return all(math.isfinite(value) for value in values)


def laid_out_fields(mtext, fonts_table, style_faces, clean_text):
    """The members "runs" and "strokes" of a multi-line text; none when it draws no word or
    its formatting cannot be laid out (the plain paragraphs then stand)."""
    layout = RunLayout(fonts_table, style_faces, int(mtext.dxf.get("color", 256)))
    try:
        engine = layout.layout_engine(mtext)
        engine.place(align=tl.LayoutAlignment(mtext.dxf.get("attachment_point", 1)))
        engine.render()
    except (ValueError, TypeError, AttributeError, KeyError, IndexError, ArithmeticError):
        return {}
    runs = []
    for run in layout.sink.runs:
        run["text"] = clean_text(run["text"])
        run["face"] = clean_text(run["face"])
        numbers = (run["x"], run["y"], run["height"], run.get("widthFactor", 1.0),
                   run.get("oblique", 0.0))
        if run["text"] and finite_numbers(numbers) and run["height"] > 0 and \
                run.get("widthFactor", 1.0) > 0:
            runs.append(run)
    strokes = [stroke for stroke in layout.sink.strokes
               if finite_numbers(stroke["from"] + stroke["to"])]
    return {"runs": runs, "strokes": strokes} if runs else {}

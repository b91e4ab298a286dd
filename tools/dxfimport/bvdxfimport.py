"""Converts a DXF drawing into the viewer's drawing format.

Usage: bvdxfimport.py DXF

Writes the drawing (docs/drawing-file-format.md) to standard output, with the member "import"
that says what was left out. Standard error carries lines for the viewer: "progress N" (percent
done) while converting, and, when the file is refused, one line "error CAUSE"; the exit status
is then 2. Every object keeps the DXF's own handle; the handle seed lies above $HANDSEED.
"""
import gc
import io
import json
import math
import os
import re
import sys

# The importer's own modules lie beside it (an isolated Python does not look there); no
# compiled copies of them are left in the folder it is installed in.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import bvdxfmemory  # noqa: E402  (first: its hooks cover the failures of the imports below)

# pylint: disable=wrong-import-position
import ezdxf
from ezdxf import recover
from ezdxf.lldxf.const import DXFError, DXFStructureError
from ezdxf.filemanagement import dxf_file_info
from ezdxf.lldxf.validator import is_binary_dxf_file, is_dxf_file
from ezdxf.math import Vec3

import bvdxffonts  # noqa: E402
import bvdxfmtext  # noqa: E402
import bvdxfviewports  # noqa: E402
import bvdxffills  # noqa: E402

# The host's file versions for the DXF versions: the oldest for files from before R2004.
HOST_VERSIONS = {"AC1018": 20, "AC1021": 22, "AC1024": 24, "AC1027": 26, "AC1032": 26}
OLDEST_HOST_VERSION = 18


class Refusal(Exception):
    """The file cannot be converted; the message names the cause."""


def say(line):
    sys.stderr.write(line + "\n")
    sys.stderr.flush()


class Progress:
    """Percent lines on standard error, each only when the figure has grown."""

    def __init__(self):
        self.shown = -1

    def show(self, percent):
        percent = max(0, min(100, int(percent)))
        if percent > self.shown:
            self.shown = percent
            say(f"progress {percent}")
            bvdxfmemory.check()


class CountingReader(io.RawIOBase):
    """A file whose reads move the progress from 0 to `share` percent by the bytes read."""

    def __init__(self, raw, size, progress, share):
        super().__init__()
        self.raw, self.size, self.progress, self.share = raw, max(size, 1), progress, share
        self.done = 0

    def readable(self):
        return True

    def readinto(self, buffer):
        count = self.raw.readinto(buffer)
        self.done += count or 0
        self.progress.show(self.share * self.done / self.size)
        return count


# Entities a CAD program does not draw either: attribute definitions (their block references
# carry the attributes) and the end markers of old polylines.
NOT_DRAWN = {"ATTDEF", "SEQEND", "VERTEX"}

READ_SHARE = 80  # percent of the work that reading the DXF takes, the rest is converting


def describe(error):
    """The exception as "Kind: message", or its kind alone when it has no message."""
    message = str(error)
    return f"{type(error).__name__}: {message}" if message else type(error).__name__


def read_binary(path):
    """ezdxf's read of a binary DXF. Its recovery reads text files only, and a damaged binary
    file makes the plain read fail in many ways (a structure error, a short buffer, a bad
    index): every one of them is the same refusal."""
    try:
        return ezdxf.readfile(path)
    except Exception as error:  # pylint: disable=broad-except
        if isinstance(error, OSError) or bvdxfmemory.is_memory_failure(error):
            raise
        raise Refusal("damaged binary DXF (only text DXF files can be recovered; export it "
                      f"again): {describe(error)}") from None


def read_plain(path, progress):
    """ezdxf's plain read, with progress for a text DXF."""
    if is_binary_dxf_file(path):
        return read_binary(path)
    if not is_dxf_file(path):
        raise Refusal("not a DXF file")
    info = dxf_file_info(path)
    with open(path, "rb") as raw:
        counting = CountingReader(raw, os.path.getsize(path), progress, READ_SHARE)
        with io.TextIOWrapper(io.BufferedReader(counting), encoding=info.encoding,
                              errors="surrogateescape") as text:
            return ezdxf.read(text)


def read_document(path, progress):
    """The document and whether it had to be recovered: ezdxf's recovery only for a file whose
    structure the plain read refuses."""
    try:
        return read_plain(path, progress), False
    except DXFStructureError:
        try:
            doc, _auditor = recover.readfile(path)
        except Exception as error:  # pylint: disable=broad-except
            if bvdxfmemory.is_memory_failure(error):
                raise
            raise Refusal(f"damaged DXF that cannot be recovered ({describe(error)})") from None
        return doc, True


# A character the file's code page lacks, as DXF writers escape it (in either letter case).
DXF_UNICODE = re.compile(r"\\U\+([0-9A-Fa-f]{4})")


def clean_text(text):
    """The text as valid UTF-8, with the DXF's escapes "\\U+XXXX" of characters its code page
    lacks decoded; undecodable bytes and lone surrogates become U+FFFD."""
    text = str(text)
    if text.isascii() and "\\U+" not in text and "\\u+" not in text:
        return text
    text = DXF_UNICODE.sub(lambda match: chr(int(match[1], 16)), text)
    return text.encode("utf-8", "surrogatepass").decode("utf-8", "replace")


def hex_handle(value):
    return format(value, "X")


def finite(*values):
    return all(map(math.isfinite, values))


def point(vec):
    """A finite point as the drawing file writes it, from an ezdxf vector or a tuple."""
    if isinstance(vec, Vec3):
        x, y, z = vec.xyz
    else:
        x = float(vec[0])
        y = float(vec[1])
        z = float(vec[2]) if len(vec) > 2 else 0.0
    if not (math.isfinite(x) and math.isfinite(y) and math.isfinite(z)):
        raise ValueError("not a finite point")
    return [x, y, z]


class Handles:
    """The DXF's handles as host handles: each object keeps its own unless it has none, or one
    already taken, and then gets the next free one, in file order, above the highest seen."""

    def __init__(self, doc):
        self.used = set()
        self.pending = []
        seed = self.parse(doc.header.get("$HANDSEED", "0")) or 1
        self.next = seed

    @staticmethod
    def parse(text):
        try:
            value = int(str(text), 16)
        except ValueError:
            return None
        return value if 0 < value < 2**64 else None

    def claim(self, entity):
        """The host handle of an ezdxf object (filled in by `finish` when the object needs a new
        handle)."""
        value = self.parse(getattr(entity.dxf, "handle", None) or "")
        slot = Slot()
        if value is not None and value not in self.used:
            self.used.add(value)
            self.next = max(self.next, value + 1)
            slot.value = hex_handle(value)
        else:
            self.pending.append(slot)
        return slot

    def fresh(self):
        slot = Slot()
        self.pending.append(slot)
        return slot

    def finish(self):
        for slot in self.pending:
            slot.value = hex_handle(self.next)
            self.next += 1
        if self.next >= 2**64:
            raise Refusal("the handles of the drawing are used up")
        return hex_handle(self.next)


class Converter(bvdxffills.FillConversions):
    clean_text = staticmethod(clean_text)

    def __init__(self, doc, progress):
        self.doc = doc
        self.progress = progress
        self.handles = Handles(doc)
        self.objects = []  # as written, with handle slots
        self.not_shown = {}
        self.layers = {}  # lower-case name: handle slot
        self.layers_by_raw_name = {}  # the names as entities spell them
        self.linetypes = {}
        self.styles = {}
        self.fonts = bvdxffonts.FontTable.read()
        self.style_faces = {}  # lower-case style name: (family, bold, italic, width, oblique)
        self.blocks = {}  # lower-case block name: handle slot
        self.entity_total = max(1, sum(len(block) for block in doc.blocks))
        self.entity_done = 0

    def add(self, class_name, slot, owner, fields):
        """An object as the drawing file holds it; owner None for a table or the layouts."""
        self.objects.append({"class": class_name, "handle": slot,
                             "owner": NULL if owner is None else owner, "fields": fields})
        return slot

    def skip(self, entity):
        kind = entity.dxftype()
        self.not_shown[kind] = self.not_shown.get(kind, 0) + 1

    # Tables --------------------------------------------------------------------------------

    def table(self, class_name, table):
        slot = self.handles.claim(table.head)
        fields = {"records": []}
        self.add(class_name, slot, None, fields)
        return slot, fields

    def record(self, table_fields, table_slot, class_name, entry, known, fields, name=None):
        name = clean_text(name if name is not None else entry.dxf.name)
        if not name or name.lower() in known:
            return None
        slot = self.handles.claim(entry) if entry is not None else self.handles.fresh()
        fields["name"] = name
        known[name.lower()] = slot
        table_fields["records"].append(slot)
        self.add(class_name, slot, table_slot, fields)
        return slot

    def linetype_table(self):
        slot, fields = self.table("BvDbLinetypeTable", self.doc.linetypes)
        for linetype in self.doc.linetypes:
            dashes = []
            tags = getattr(linetype, "pattern_tags", None)
            for tag in getattr(tags, "tags", []) or []:
                if tag.code == 49 and finite(float(tag.value)):
                    dashes.append(float(tag.value))
            self.record(fields, slot, "BvDbLinetypeTableRecord", linetype, self.linetypes,
                        {"comments": clean_text(linetype.dxf.get("description", "")),
                         "dashes": dashes})
        for name in ("ByBlock", "ByLayer", "Continuous"):
            if name.lower() not in self.linetypes:
                self.record(fields, slot, "BvDbLinetypeTableRecord", None, self.linetypes,
                            {"comments": "", "dashes": []}, name)
        return slot

    def layer_table(self):
        slot, fields = self.table("BvDbLayerTable", self.doc.layers)
        self.layer_table_fields = (slot, fields)
        for layer in self.doc.layers:
            color = layer.dxf.get("color", 7)
            flags = layer.dxf.get("flags", 0)
            entry = {"locked": bool(flags & 4), "off": color < 0,
                     "color": min(abs(color), 255) or 7,
                     "linetype": self.layer_linetype(layer.dxf.get("linetype", ""))}
            if flags & 1:
                entry["frozen"] = True
            true_color = layer.dxf.get("true_color")
            if true_color is not None and 0 <= true_color <= 0xFFFFFF:
                entry["trueColor"] = true_color
            weight = layer.dxf.get("lineweight", -3)
            if weight != -3 and 0 <= weight <= 211:
                entry["weight"] = weight
            self.record(fields, slot, "BvDbLayerTableRecord", layer, self.layers, entry)
        self.layer_slot("0")
        return slot

    def layer_linetype(self, name):
        return self.linetypes.get(str(name).lower()) or self.linetypes["continuous"]

    def layer_slot(self, raw_name):
        """The layer of that name; a layer an entity names without a table entry is made."""
        found = self.layers_by_raw_name.get(raw_name)
        if found is not None:
            return found
        name = clean_text(raw_name) or "0"
        found = self.layers.get(name.lower())
        if found is None:
            slot, fields = self.layer_table_fields
            found = self.record(fields, slot, "BvDbLayerTableRecord", None, self.layers,
                                {"locked": False, "off": False, "color": 7,
                                 "linetype": self.linetypes["continuous"]}, name)
        self.layers_by_raw_name[raw_name] = found
        return found

    def text_style_table(self):
        slot, fields = self.table("BvDbTextStyleTable", self.doc.styles)
        for style in self.doc.styles:
            width = style.dxf.get("width", 1.0)
            width = width if finite(width) and width > 0 else 1.0
            oblique = math.radians(float(style.dxf.get("oblique", 0.0)))
            font = clean_text(style.dxf.get("font", ""))
            family, bold, italic = self.fonts.style_face(style)
            self.style_faces.setdefault(clean_text(style.dxf.name).lower(),
                                        (family, bold, italic, width, oblique))
            self.record(fields, slot, "BvDbTextStyleTableRecord", style, self.styles,
                        {"typeface": clean_text(family), "bold": bold, "italic": italic,
                         "charset": 0, "pitch": 0, "family": 0,
                         "fileName": font, "bigFontFileName": clean_text(
                             style.dxf.get("bigfont", "")),
                         "widthFactor": width})
        return slot

    # Blocks and entities -------------------------------------------------------------------

    def block_table(self):
        slot, fields = self.table("BvDbBlockTable", self.doc.block_records)
        blocks = []
        for block in self.doc.blocks:
            entry = {"entities": [], "layout": NULL}
            block_slot = self.record(fields, slot, "BvDbBlockTableRecord", block.block_record,
                                     self.blocks, entry, block.name)
            if block_slot is not None:
                blocks.append((block, block_slot, entry))
        for block, block_slot, entry in blocks:
            for entity in block:
                self.entity(entity, block_slot, entry["entities"])
        self.block_entries = {slot_id(s): e for _, s, e in blocks}
        return slot

    def common(self, entity):
        attributes = entity.dxf.all_existing_dxf_attribs()
        linetype = str(attributes.get("linetype", "BYLAYER"))
        if linetype.lower() == "bylayer":
            linetype_slot = NULL
        else:
            linetype_slot = self.linetypes.get(linetype.lower(), NULL)
        color = attributes.get("color", 256)
        fields = {"layer": self.layer_slot(attributes.get("layer", "0")),
                  "linetype": linetype_slot,
                  "color": color if 0 <= color <= 256 else 256,
                  "visible": entity.dxftype() == "3DFACE" or not attributes.get("invisible", 0)}
        true_color = attributes.get("true_color")
        if true_color is not None and 0 <= true_color <= 0xFFFFFF:
            fields["trueColor"] = true_color
        scale = float(attributes.get("ltscale", 1.0))
        if scale != 1.0 and finite(scale) and scale > 0:
            fields["linetypeScale"] = scale
        weight = attributes.get("lineweight", -1)
        if weight != -1 and (weight in (-3, -2) or 0 <= weight <= 211):
            fields["weight"] = weight
        return fields

    def entity(self, entity, owner, listing):
        self.entity_done += 1
        if self.entity_done % 2000 == 0:
            self.progress.show(READ_SHARE + (99 - READ_SHARE) * self.entity_done /
                               self.entity_total)
        kind = entity.dxftype()
        if kind in NOT_DRAWN or bvdxfviewports.is_layout_view(entity):
            return
        convert = getattr(self, "convert_" + kind.lower(), None)
        try:
            converted = convert(entity) if convert is not None else None
        except (ValueError, TypeError, AttributeError, ZeroDivisionError, IndexError, DXFError):
            converted = None
        if converted is None:
            self.skip(entity)
            return
        class_name, fields = converted
        slot = self.handles.claim(entity)
        attributes = fields.pop("attributes", None)
        fields = dict(self.common(entity), **fields)
        listing.append(slot)
        self.add(class_name, slot, owner, fields)
        if attributes:
            fields["attributes"] = []
            for attribute in attributes:
                self.entity(attribute, slot, fields["attributes"])

    @staticmethod
    def wcs_points(entity, vecs):
        """Points of the entity's object coordinates in world coordinates (its plane looked up
        once for them all)."""
        extrusion = entity.dxf.get("extrusion")
        if extrusion is None or tuple(extrusion) == (0.0, 0.0, 1.0):
            return [point(vec) for vec in vecs]
        ocs = entity.ocs()
        return [point(ocs.to_wcs(vec)) for vec in vecs]

    @classmethod
    def wcs(cls, entity, vec):
        """A point of the entity's object coordinates in world coordinates."""
        return cls.wcs_points(entity, (vec,))[0]

    @staticmethod
    def mirrored(entity):
        """Whether the entity's object coordinates look at the drawing from below (-z), the one
        other plane of a flat drawing; other planes are not carried."""
        z = entity.dxf.get("extrusion", (0.0, 0.0, 1.0))
        if abs(z[0]) > 1e-9 or abs(z[1]) > 1e-9:
            raise ValueError("not in the drawing's plane")
        return z[2] < 0

    def convert_line(self, line):
        return "BvDbLine", {"startPoint": point(line.dxf.start), "endPoint": point(line.dxf.end)}

    def convert_point(self, entity):
        return "BvDbPoint", {"position": point(entity.dxf.location)}

    def convert_circle(self, circle):
        radius = float(circle.dxf.radius)
        if not (finite(radius) and radius > 0):
            return None
        return "BvDbCircle", {"center": self.wcs(circle, circle.dxf.center), "radius": radius}

    def convert_arc(self, arc):
        radius = float(arc.dxf.radius)
        start, end = math.radians(arc.dxf.start_angle), math.radians(arc.dxf.end_angle)
        if not (finite(radius, start, end) and radius > 0):
            return None
        if self.mirrored(arc):
            start, end = math.pi - end, math.pi - start
        return "BvDbArc", {"center": self.wcs(arc, arc.dxf.center), "radius": radius,
                           "startAngle": start, "endAngle": end}

    def convert_ellipse(self, ellipse):
        ratio = float(ellipse.dxf.ratio)
        start, end = float(ellipse.dxf.start_param), float(ellipse.dxf.end_param)
        axis = point(ellipse.dxf.major_axis)
        if not (finite(ratio, start, end) and 0 < ratio <= 1 and any(axis[:2])):
            return None
        if self.mirrored(ellipse):
            start, end = -end, -start
        return "BvDbEllipse", {"center": point(ellipse.dxf.center), "majorAxis": axis,
                               "ratio": ratio, "startParam": start, "endParam": end}

    def convert_spline(self, spline):
        degree = int(spline.dxf.degree)
        controls = [point(v) for v in spline.control_points]
        knots = [float(k) for k in spline.knots]
        weights = [float(w) for w in spline.weights]
        fits = [point(v) for v in spline.fit_points]
        if not controls and len(fits) >= 2:
            # A spline of fit points only: the curve through them, as its control points.
            try:
                curve = spline.construction_tool()
                controls = [point(v) for v in curve.control_points]
                knots = [float(k) for k in curve.knots()]
                weights = [float(w) for w in curve.weights()]
                degree = int(curve.degree)
            except (ValueError, ZeroDivisionError, ArithmeticError):
                controls, knots, weights = [], [], []
        if not 1 <= degree <= 15 or not finite(*knots, *weights):
            return None
        if controls and (len(knots) != len(controls) + degree + 1 or
                         any(b < a for a, b in zip(knots, knots[1:]))):
            return None
        if weights and (len(weights) != len(controls) or min(weights) <= 0):
            weights = []
        if len(controls) < 2 and len(fits) < 2:
            return None
        return "BvDbSpline", {"degree": degree, "controlPoints": controls, "knots": knots,
                              "weights": weights, "fitPoints": fits,
                              "closed": bool(spline.closed)}

    def polyline_fields(self, points, bulges, starts, ends, closed, mirrored):
        if len(points) < 2:
            return None
        fields = {"points": points, "closed": bool(closed)}
        bulges = [float(b) for b in bulges]
        if not finite(*bulges, *starts, *ends) or min(starts + ends, default=0) < 0:
            raise ValueError("not a finite polyline")
        if any(bulges):
            fields["bulges"] = [-b for b in bulges] if mirrored else bulges
        if any(starts) or any(ends):
            fields["startWidths"], fields["endWidths"] = starts, ends
        return "BvDbPolyline", fields

    def convert_lwpolyline(self, polyline):
        elevation = float(polyline.dxf.get("elevation", 0.0))
        values = polyline.lwpoints.values  # x, y, start width, end width, bulge per vertex
        width = float(polyline.dxf.get("const_width", 0.0))
        starts = [s or width for s in values[2::5]]
        ends = [e or width for e in values[3::5]]
        points = self.wcs_points(polyline, [(x, y, elevation)
                                            for x, y in zip(values[0::5], values[1::5])])
        return self.polyline_fields(points, list(values[4::5]), starts, ends, polyline.closed,
                                    self.mirrored(polyline))

    def convert_polyline(self, polyline):
        vertices = list(polyline.vertices)
        if polyline.is_3d_polyline:
            points = [point(v.dxf.location) for v in vertices]
            return self.polyline_fields(points, [], [], [], polyline.is_closed, False)
        if not polyline.is_2d_polyline:
            return None
        start = float(polyline.dxf.get("default_start_width", 0.0))
        end = float(polyline.dxf.get("default_end_width", 0.0))
        return self.polyline_fields(
            self.wcs_points(polyline, [v.dxf.location for v in vertices]),
            [v.dxf.get("bulge", 0.0) for v in vertices],
            [float(v.dxf.get("start_width", start)) for v in vertices],
            [float(v.dxf.get("end_width", end)) for v in vertices],
            polyline.is_closed, self.mirrored(polyline))

    def convert_leader(self, leader):
        """A leader is its line; the arrowhead is not carried."""
        return self.polyline_fields([point(v) for v in leader.vertices], [], [], [], False, False)

    def text_fields(self, text):
        height = float(text.dxf.get("height", 0.0))
        if not (finite(height) and height > 0):
            height = 2.5
        rotation = math.radians(float(text.dxf.get("rotation", 0.0)))
        style_name = str(text.dxf.get("style", "Standard")).lower()
        # A text's width factor and slant are its own (its style's only set them for new
        # texts); the host draws the width factor relative to the style's.
        style_width = self.style_faces.get(style_name, (None, False, False, 1.0, 0.0))[3]
        width = float(text.dxf.get("width", 1.0)) / style_width
        oblique = math.radians(float(text.dxf.get("oblique", 0.0)))
        if not finite(rotation, width, oblique):
            raise ValueError("not a finite text")
        oblique = math.remainder(oblique, 2 * math.pi)
        style = self.styles.get(style_name, NULL)
        fields = {"position": self.wcs(text, text.dxf.insert),
                  "text": clean_text(text.plain_text()), "height": height,
                  "rotation": rotation, "textStyle": style}
        if width > 0 and not math.isclose(width, 1.0):
            fields["widthFactor"] = width
        if oblique and abs(oblique) <= math.radians(85):
            fields["oblique"] = oblique
        horizontal, vertical = int(text.dxf.get("halign", 0)), int(text.dxf.get("valign", 0))
        if (horizontal, vertical) != (0, 0) and 0 <= horizontal <= 5 and 0 <= vertical <= 3:
            fields["horizontalMode"], fields["verticalMode"] = horizontal, vertical
            align = text.dxf.get("align_point")
            fields["alignmentPoint"] = self.wcs(text, align) if align is not None else \
                fields["position"]
        return fields

    def convert_text(self, text):
        return "BvDbText", self.text_fields(text)

    def convert_attrib(self, attribute):
        tag = clean_text(attribute.dxf.get("tag", ""))
        if not tag:
            return None
        return "BvDbAttribute", dict(self.text_fields(attribute), tag=tag)

    def convert_mtext(self, mtext):
        height = float(mtext.dxf.get("char_height", 2.5))
        width = float(mtext.dxf.get("width", 0.0))
        spacing = float(mtext.dxf.get("line_spacing_factor", 1.0))
        rotation = math.radians(float(mtext.get_rotation()))
        if not finite(height, width, spacing, rotation):
            return None
        attachment = int(mtext.dxf.get("attachment_point", 1))
        style_name = str(mtext.dxf.get("style", "Standard")).lower()
        style = self.styles.get(style_name, NULL)
        fields = {"location": point(mtext.dxf.insert),
                  "text": clean_text(mtext.plain_text(split=False)),
                  "height": height if height > 0 else 2.5,
                  "width": max(width, 0.0),
                  "attachment": attachment if 1 <= attachment <= 9 else 1,
                  "rotation": rotation, "textStyle": style,
                  "lineSpacing": spacing if spacing > 0 else 1.0}
        # A style's slant is drawn by the layout only.
        style_oblique = self.style_faces.get(style_name, (None, False, False, 1.0, 0.0))[4]
        if bvdxfmtext.needs_layout(mtext) or style_oblique:
            fields.update(bvdxfmtext.laid_out_fields(mtext, self.fonts, self.style_faces,
                                                     clean_text))
        return "BvDbMText", fields

    def corners(self, entity, to_world):
        corners = [entity.dxf.get(f"vtx{i}") for i in range(4)]
        if any(c is None for c in corners[:3]):
            return None
        corners = [to_world(c) for c in corners if c is not None]
        if len(corners) == 4 and corners[3] == corners[2]:
            corners.pop()
        return corners

    def convert_solid(self, solid):
        corners = self.corners(solid, lambda c: self.wcs(solid, c))
        if corners is None:
            return None
        if len(corners) == 4:  # the DXF's crossed order: the outline runs 0, 1, 3, 2
            corners = [corners[0], corners[1], corners[3], corners[2]]
        return "BvDbSolid", {"corners": corners}

    convert_trace = convert_solid

    def convert_3dface(self, face):
        corners = self.corners(face, point)
        if corners is None:
            return None
        flags = int(face.dxf.get("invisible", 0))  # of a face, its hidden edges
        fields = {"corners": corners}
        if flags & 15:
            fields["hiddenEdges"] = [bool(flags & (1 << i)) for i in range(4)]
        return "BvDbFace", fields

    def convert_insert(self, insert):
        block = self.blocks.get(str(insert.dxf.name).lower())
        if block is None:
            return None
        scale = [float(insert.dxf.get(k, 1.0)) for k in ("xscale", "yscale", "zscale")]
        rotation = math.radians(float(insert.dxf.get("rotation", 0.0)))
        columns, rows = int(insert.dxf.get("column_count", 1)), int(insert.dxf.get("row_count", 1))
        column_spacing = float(insert.dxf.get("column_spacing", 0.0))
        row_spacing = float(insert.dxf.get("row_spacing", 0.0))
        if not finite(rotation, column_spacing, row_spacing, *scale):
            return None
        if self.mirrored(insert):
            rotation, scale[0], column_spacing = -rotation, -scale[0], -column_spacing
        fields = {"block": block, "position": self.wcs(insert, insert.dxf.insert),
                  "rotation": rotation, "scale": scale}
        if (columns, rows) != (1, 1) and 1 <= columns <= 32767 and 1 <= rows <= 32767:
            fields.update(columns=columns, rows=rows, columnSpacing=column_spacing,
                          rowSpacing=row_spacing)
        if insert.attribs:
            fields["attributes"] = list(insert.attribs)
        return "BvDbBlockReference", fields

    convert_viewport = bvdxfviewports.convert_viewport

    def convert_dimension(self, dimension):
        """A dimension is the block the DXF carries for it, placed as it is."""
        block = self.blocks.get(str(dimension.dxf.get("geometry", "")).lower())
        if block is None:
            return None
        return "BvDbBlockReference", {"block": block, "position": [0.0, 0.0, 0.0],
                                      "rotation": 0.0, "scale": [1.0, 1.0, 1.0]}

    # Layouts -------------------------------------------------------------------------------

    def layout_dictionary(self):
        dictionary = self.doc.rootdict.get("ACAD_LAYOUT")
        slot = self.handles.claim(dictionary) if dictionary is not None else self.handles.fresh()
        fields = {"names": [], "objects": []}
        self.add("BvDbDictionary", slot, None, fields)
        model = None
        seen = set()
        for layout in sorted(self.doc.layouts, key=lambda l: l.dxf_layout.dxf.get("taborder", 0)):
            dxf_layout = layout.dxf_layout
            name = clean_text(layout.name)
            block = self.block_of_layout(layout)
            if not name or name.lower() in seen or block is None:
                continue
            entry = self.block_entries[slot_id(block)]
            if entry["layout"] is not NULL:
                continue
            seen.add(name.lower())
            layout_slot = self.handles.claim(dxf_layout)
            entry["layout"] = layout_slot
            fields["names"].append(name)
            fields["objects"].append(layout_slot)
            entry = {"name": name, "block": block,
                     "tabOrder": int(dxf_layout.dxf.get("taborder", 0))}
            if not layout.is_modelspace:
                width = float(dxf_layout.dxf.get("paper_width", 0.0))
                height = float(dxf_layout.dxf.get("paper_height", 0.0))
                if finite(width, height) and width > 0 and height > 0:
                    entry["paperSize"] = [width, height]
            self.add("BvDbLayout", layout_slot, slot, entry)
            if layout.is_modelspace:
                model = layout_slot
        if model is None:
            raise Refusal("the drawing has no model space")
        return slot, model

    def block_of_layout(self, layout):
        record = layout.block_record
        name = record.dxf.name if record is not None else ""
        return self.blocks.get(str(name).lower())

    # The whole drawing ---------------------------------------------------------------------

    def convert(self, recovered):
        linetypes = self.linetype_table()
        layers = self.layer_table()
        styles = self.text_style_table()
        blocks = self.block_table()
        if "*model_space" not in self.blocks:
            raise Refusal("the drawing has no model space")
        layouts, current = self.layout_dictionary()
        handseed = self.handles.finish()
        not_shown = dict(sorted(self.not_shown.items()))
        summary = {"dxfVersion": self.doc.dxfversion, "recovered": recovered,
                   "notShown": not_shown}
        if self.fonts.problems:
            summary["fontTable"] = self.fonts.problems
        drawing = {
            "format": "bvad-drawing",
            "formatVersion": 1,
            "version": HOST_VERSIONS.get(self.doc.dxfversion, OLDEST_HOST_VERSION),
            "handseed": handseed,
            "blockTable": slot_id(blocks),
            "layerTable": slot_id(layers),
            "linetypeTable": slot_id(linetypes),
            "textStyleTable": slot_id(styles),
            "layouts": slot_id(layouts),
            "currentLayout": slot_id(current),
            "import": summary,
            "objects": self.ordered_objects(),
        }
        bvdxffills.line_weight_display(self.doc, drawing)
        ltscale = self.doc.header.get("$LTSCALE", 1.0)
        if finite(ltscale) and ltscale > 0 and ltscale != 1.0:
            drawing["ltscale"] = float(ltscale)
        bvdxfviewports.header_fields(self.doc, drawing)
        return drawing

    def ordered_objects(self):
        """Containers first, each followed by what it lists, as the host writes its files."""
        by_owner = {}
        roots = []
        for entry in self.objects:
            owner = entry["owner"]
            if owner is NULL:
                roots.append(entry)
            else:
                by_owner.setdefault(id(owner), []).append(entry)
        ordered = []

        def visit(entry):
            ordered.append(entry)
            for child in by_owner.get(id(entry["handle"]), []):
                visit(child)

        for root in roots:
            visit(root)
        return ordered


class Slot:
    """A host handle, known once every object has claimed its own."""

    __slots__ = ("value",)

    def __init__(self, value=None):
        self.value = value


NULL = Slot("0")


def slot_id(slot):
    return slot.value


def main(arguments):
    if len(arguments) != 1:
        say("error usage: bvdxfimport.py DXF")
        return 2
    path = arguments[0]
    # The read and the conversion make millions of objects and keep them all to the end: the
    # collector's passes over them would find nothing to free and cost a third of the time. The
    # importer's memory limit still bounds what a hostile file can make.
    gc.disable()
    progress = Progress()
    try:
        doc, recovered = read_document(path, progress)
        drawing = Converter(doc, progress).convert(recovered)
        write_drawing(drawing, sys.stdout.buffer)
    except Refusal as refusal:
        say(f"error {refusal}")
        return 2
    except Exception as error:  # pylint: disable=broad-except
        if bvdxfmemory.is_memory_failure(error):
            say(bvdxfmemory.MEMORY_LINE)
        elif isinstance(error, OSError):
            say(f"error cannot read the file: {error.strerror or error}")
        else:  # whatever a damaged file makes ezdxf raise: a refusal
            say(f"error not a DXF ezdxf can read ({describe(error)})")
        return 2
    progress.show(100)
    return 0


def encoded(value):
    # Compact: the viewer reads every byte, and a third of the default spacing is blanks.
    return json.dumps(value, ensure_ascii=False, allow_nan=False, check_circular=False,
                      separators=(",", ":"), default=slot_id).encode("utf-8")


def write_drawing(drawing, out, slice_length=4000):
    """The drawing's JSON, its objects encoded and written a slice at a time: the viewer reads
    each slice while the next is encoded. A failure part way leaves a cut text, which the
    viewer refuses, and the importer's refusal is what it shows."""
    objects = drawing.pop("objects")
    out.write(encoded(drawing)[:-1] + b',"objects":[')
    for start in range(0, len(objects), slice_length):
        bvdxfmemory.check()
        out.write((b"," if start else b"") +
                  encoded(objects[start:start + slice_length])[1:-1])
    out.write(b"]}")
    out.flush()


if __name__ == "__main__":
    STATUS = main(sys.argv[1:])
    sys.stdout.flush()
    sys.stderr.flush()
    # Ended without the interpreter's teardown: it would free the document's millions of objects
    # one by one, a fifth of the importer's time, while the viewer waits for the end of output.
    os._exit(STATUS)

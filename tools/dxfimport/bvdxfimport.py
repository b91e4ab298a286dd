"""Converts a DXF drawing into the viewer's drawing format.

Usage: bvdxfimport.py DXF

Writes the drawing (docs/drawing-file-format.md) to standard output, with the member "import"
that says what was left out. Standard error carries lines for the viewer: "progress N" (percent
done) while converting, and, when the file is refused, one line "error CAUSE"; the exit status
is then 2. Every object keeps the DXF's own handle; the handle seed lies above $HANDSEED.
"""
import io
import json
import math
import os
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.const import DXFError, DXFStructureError
from ezdxf.filemanagement import dxf_file_info
from ezdxf.lldxf.validator import is_binary_dxf_file, is_dxf_file

# Part of the cache key of the viewer: raise it whenever the output for a given file changes.
IMPORTER_VERSION = "1"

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


READ_SHARE = 80  # percent of the work that reading the DXF takes, the rest is converting


def read_plain(path, progress):
    """ezdxf's plain read, with progress for a text DXF."""
    if is_binary_dxf_file(path):
        return ezdxf.readfile(path)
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
    except DXFStructureError as plain_error:
        if is_binary_dxf_file(path):
            raise Refusal(f"damaged binary DXF ({plain_error})") from None
        try:
            doc, _auditor = recover.readfile(path)
        except (DXFError, ValueError, UnicodeError, IndexError, KeyError, TypeError) as error:
            raise Refusal(f"damaged DXF that cannot be recovered ({error})") from None
        return doc, True


def clean_text(text):
    """The text as valid UTF-8: undecodable bytes and lone surrogates become U+FFFD."""
    return str(text).encode("utf-8", "surrogatepass").decode("utf-8", "replace").replace(
        "\udcff", "\ufffd").encode("utf-8", "replace").decode("utf-8")


def hex_handle(value):
    return format(value, "X")


def finite(*values):
    return all(math.isfinite(v) for v in values)


def point(vec):
    x, y, z = float(vec[0]), float(vec[1]), float(vec[2]) if len(vec) > 2 else 0.0
    if not finite(x, y, z):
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


class Converter:
    def __init__(self, doc, progress):
        self.doc = doc
        self.progress = progress
        self.handles = Handles(doc)
        self.objects = []  # [class, handle slot, owner slot, fields]
        self.not_shown = {}
        self.layers = {}  # lower-case name: handle slot
        self.linetypes = {}
        self.styles = {}
        self.blocks = {}  # lower-case block name: handle slot
        self.entity_total = max(1, sum(len(block) for block in doc.blocks))
        self.entity_done = 0

    def add(self, class_name, slot, owner, fields):
        self.objects.append([class_name, slot, owner, fields])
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
            self.record(fields, slot, "BvDbLayerTableRecord", layer, self.layers,
                        {"locked": bool(flags & 4), "off": color < 0 or bool(flags & 1),
                         "color": min(abs(color), 255) or 7,
                         "linetype": self.layer_linetype(layer.dxf.get("linetype", ""))})
        self.layer_slot("0")
        return slot

    def layer_linetype(self, name):
        return self.linetypes.get(str(name).lower()) or self.linetypes["continuous"]

    def layer_slot(self, name):
        """The layer of that name; a layer an entity names without a table entry is made."""
        name = clean_text(name) or "0"
        found = self.layers.get(name.lower())
        if found is None:
            slot, fields = self.layer_table_fields
            found = self.record(fields, slot, "BvDbLayerTableRecord", None, self.layers,
                                {"locked": False, "off": False, "color": 7,
                                 "linetype": self.linetypes["continuous"]}, name)
        return found

    def text_style_table(self):
        slot, fields = self.table("BvDbTextStyleTable", self.doc.styles)
        for style in self.doc.styles:
            width = style.dxf.get("width", 1.0)
            font = clean_text(style.dxf.get("font", ""))
            self.record(fields, slot, "BvDbTextStyleTableRecord", style, self.styles,
                        {"typeface": os.path.splitext(os.path.basename(font))[0],
                         "bold": False, "italic": False, "charset": 0, "pitch": 0, "family": 0,
                         "fileName": font, "bigFontFileName": clean_text(
                             style.dxf.get("bigfont", "")),
                         "widthFactor": width if finite(width) and width > 0 else 1.0})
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
        linetype = str(entity.dxf.get("linetype", "BYLAYER"))
        if linetype.lower() == "bylayer":
            linetype_slot = NULL
        else:
            linetype_slot = self.linetypes.get(linetype.lower(), NULL)
        color = entity.dxf.get("color", 256)
        return {"layer": self.layer_slot(entity.dxf.get("layer", "0")),
                "linetype": linetype_slot,
                "color": color if 0 <= color <= 256 else 256,
                "visible": not entity.dxf.get("invisible", 0)}

    def entity(self, entity, owner, listing):
        self.entity_done += 1
        if self.entity_done % 2000 == 0:
            self.progress.show(READ_SHARE + (99 - READ_SHARE) * self.entity_done /
                               self.entity_total)
        convert = getattr(self, "convert_" + entity.dxftype().lower(), None)
        try:
            converted = convert(entity) if convert is not None else None
        except (ValueError, TypeError, AttributeError, ZeroDivisionError, DXFError):
            converted = None
        if converted is None:
            self.skip(entity)
            return
        class_name, fields = converted
        slot = self.handles.claim(entity)
        fields = dict(self.common(entity), **fields)
        listing.append(slot)
        self.add(class_name, slot, owner, fields)

    def wcs(self, entity, vec):
        return point(entity.ocs().to_wcs(vec))

    def convert_line(self, line):
        return "BvDbLine", {"startPoint": point(line.dxf.start), "endPoint": point(line.dxf.end)}

    def convert_circle(self, circle):
        radius = float(circle.dxf.radius)
        if not (finite(radius) and radius > 0):
            return None
        return "BvDbCircle", {"center": self.wcs(circle, circle.dxf.center), "radius": radius}

    def convert_lwpolyline(self, polyline):
        elevation = float(polyline.dxf.get("elevation", 0.0))
        points = [self.wcs(polyline, (x, y, elevation)) for x, y in polyline.vertices()]
        if len(points) < 2:
            return None
        return "BvDbPolyline", {"points": points, "closed": bool(polyline.closed)}

    def convert_polyline(self, polyline):
        if not (polyline.is_2d_polyline or polyline.is_3d_polyline):
            return None
        if polyline.is_2d_polyline:
            points = [self.wcs(polyline, v.dxf.location) for v in polyline.vertices]
        else:
            points = [point(v.dxf.location) for v in polyline.vertices]
        if len(points) < 2:
            return None
        return "BvDbPolyline", {"points": points, "closed": bool(polyline.is_closed)}

    def convert_text(self, text):
        height = float(text.dxf.get("height", 0.0))
        if not (finite(height) and height > 0):
            height = 2.5
        rotation = math.radians(float(text.dxf.get("rotation", 0.0)))
        if not finite(rotation):
            return None
        style = self.styles.get(str(text.dxf.get("style", "Standard")).lower(), NULL)
        return "BvDbText", {"position": self.wcs(text, text.dxf.insert),
                            "text": clean_text(text.plain_text()), "height": height,
                            "rotation": rotation, "textStyle": style}

    def convert_insert(self, insert):
        block = self.blocks.get(str(insert.dxf.name).lower())
        if block is None:
            return None
        scale = [float(insert.dxf.get(k, 1.0)) for k in ("xscale", "yscale", "zscale")]
        rotation = math.radians(float(insert.dxf.get("rotation", 0.0)))
        if not finite(rotation, *scale):
            return None
        return "BvDbBlockReference", {"block": block, "position": self.wcs(insert, insert.dxf.insert),
                                      "rotation": rotation, "scale": scale}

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
            self.add("BvDbLayout", layout_slot, slot,
                     {"name": name, "block": block,
                      "tabOrder": int(dxf_layout.dxf.get("taborder", 0))})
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
        return {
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
            "import": {"dxfVersion": self.doc.dxfversion, "recovered": recovered,
                       "notShown": not_shown},
            "objects": [self.object_json(o) for o in self.ordered_objects()],
        }

    def ordered_objects(self):
        """Containers first, each followed by what it lists, as the host writes its files."""
        by_owner = {}
        roots = []
        for entry in self.objects:
            owner = entry[2]
            if owner is None:
                roots.append(entry)
            else:
                by_owner.setdefault(id(owner), []).append(entry)
        ordered = []

        def visit(entry):
            ordered.append(entry)
            for child in by_owner.get(id(entry[1]), []):
                visit(child)

        for root in roots:
            visit(root)
        return ordered

    @staticmethod
    def object_json(entry):
        class_name, slot, owner, fields = entry
        return {"class": class_name, "handle": slot.value,
                "owner": slot_id(owner) if owner is not None else "0",
                "fields": fields}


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
    progress = Progress()
    try:
        doc, recovered = read_document(path, progress)
        drawing = Converter(doc, progress).convert(recovered)
        text = json.dumps(drawing, ensure_ascii=False, allow_nan=False,
                          default=slot_id)
    except Refusal as refusal:
        say(f"error {refusal}")
        return 2
    except OSError as error:
        say(f"error cannot read the file: {error.strerror or error}")
        return 2
    except (DXFError, ValueError, UnicodeError, IndexError, KeyError, TypeError,
            AttributeError, RecursionError) as error:
        say(f"error not a DXF ezdxf can read ({type(error).__name__}: {error})")
        return 2
    sys.stdout.buffer.write(text.encode("utf-8"))
    sys.stdout.flush()
    progress.show(100)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""The importer's fills: hatches (solid, patterned, gradients as their first colour), wipeouts
and raster images, and whether the drawing shows line weights.

A pattern comes across as its definition lines in world coordinates, scale and angle applied
(docs/drawing-file-format.md, BvDbHatch "pattern"); a hatch that names a standard pattern
without carrying its lines gets ezdxf's definition of that name.
"""
import math

import ezdxf.path
from ezdxf.math import Vec3
from ezdxf.tools import pattern as standard_patterns

# How far a flattened hatch boundary may stray from its curves, in drawing units.
HATCH_TOLERANCE = 0.01
# The flag of an image that cuts it to its boundary.
IMAGE_USES_CLIPPING_BOUNDARY = 4


def world_point(vec):
    x, y, z = Vec3(vec).xyz
    if not (math.isfinite(x) and math.isfinite(y) and math.isfinite(z)):
        raise ValueError("not a finite point")
    return [x, y, z]


def pattern_definition(hatch, doc):
    """The hatch's pattern lines as ezdxf keeps them (angle in degrees, base point, offset,
    dashes; scale and angle applied): the DXF's own, else the standard pattern of its name."""
    lines = [(line.angle, line.base_point, line.offset, line.dash_length_items)
             for line in hatch.pattern.lines] if hatch.pattern is not None else []
    if lines:
        return lines
    name = str(hatch.dxf.get("pattern_name", "")).upper()
    measurement = doc.header.get("$MEASUREMENT", 1)
    standard = standard_patterns.load(measurement=measurement).get(name)
    if not standard:
        return []
    scale = float(hatch.dxf.get("pattern_scale", 1.0))
    angle = float(hatch.dxf.get("pattern_angle", 0.0))
    lines = standard_patterns.scale_pattern(standard, scale, angle)
    if hatch.dxf.get("pattern_double", 0):
        # A double pattern adds its lines turned by a right angle.
        lines = list(lines) + list(standard_patterns.scale_pattern(standard, scale, angle + 90))
    return lines


def pattern_numbers(hatch, doc):
    """Each pattern line as the drawing file keeps it: angle (radians), base x and y, offset x
    and y, then its dashes, all in world coordinates."""
    ocs = hatch.ocs()
    elevation = Vec3(hatch.dxf.get("elevation", (0, 0, 0))).z
    numbers = []
    for angle, base, offset, dashes in pattern_definition(hatch, doc):
        radians = math.radians(float(angle))
        direction = Vec3(ocs.to_wcs(Vec3(math.cos(radians), math.sin(radians), 0)))
        base = world_point(ocs.to_wcs(Vec3(base[0], base[1], elevation)))
        offset = world_point(ocs.to_wcs(Vec3(offset[0], offset[1], 0)))
        line = [math.atan2(direction.y, direction.x), base[0], base[1], offset[0], offset[1]]
        line += [float(dash) for dash in dashes]
        if not all(map(math.isfinite, line)):
            raise ValueError("not a finite pattern")
        numbers.append(line)
    return numbers


def outline(entity):
    """The boundary of a wipeout or an image in world coordinates, not closed again."""
    points = [world_point(v) for v in entity.boundary_path_wcs()]
    if len(points) > 1 and points[0] == points[-1]:
        points.pop()
    return points


def gradient_colour(hatch):
    """The first colour of a gradient, 0xRRGGBB; None for a hatch without a gradient."""
    gradient = hatch.gradient
    if gradient is None or not gradient.number_of_colors:
        return None
    red, green, blue = (int(c) for c in gradient.color1)
    return (red << 16) | (green << 8) | blue


class FillConversions:
    """The converter's methods for fills (mixed into it): each answers the host class and its
    fields, or None for an entity that does not come across."""

    def convert_hatch(self, hatch):
        """A hatch, its loops flattened: solid, a gradient in its first colour, or the lines of
        its pattern. Its style chooses the loops: all (nested), the outer ones and the islands
        right inside them (outermost), or the outer ones alone (ignore)."""
        loops = []
        ocs = hatch.ocs()
        elevation = Vec3(hatch.dxf.get("elevation", (0, 0, 0))).z
        for boundary in hatch.paths.rendering_paths(hatch.dxf.get("hatch_style", 0)):
            path = ezdxf.path.from_hatch_boundary_path(boundary, ocs, elevation)
            for part in path.sub_paths() if path.has_sub_paths else (path,):
                points = [world_point(v) for v in part.flattening(HATCH_TOLERANCE, segments=8)]
                if len(points) > 1 and points[0] == points[-1]:
                    points.pop()
                if len(points) >= 3:
                    loops.append(points)
        if not loops:
            return None
        fields = {"loops": loops, "bulges": [[] for _ in loops]}
        if hatch.dxf.get("solid_fill", 0):
            colour = gradient_colour(hatch)
            if colour is not None:
                fields["trueColor"] = colour
        else:
            pattern = pattern_numbers(hatch, self.doc)
            if not pattern:
                return None
            fields["pattern"] = pattern
        return "BvDbHatch", fields

    def convert_wipeout(self, wipeout):
        frame = outline(wipeout)
        if len(frame) < 3:
            return None
        return "BvDbWipeout", {"frame": frame}

    def convert_image(self, image):
        definition = image.image_def
        name = str(definition.dxf.get("filename", "")) if definition is not None else ""
        columns, rows = (float(n) for n in Vec3(image.dxf.image_size).vec2)
        if not (columns > 0 and rows > 0):
            return None
        # The picture runs from the insertion point along whole rows and columns of pixels.
        width = Vec3(image.dxf.u_pixel) * columns
        height = Vec3(image.dxf.v_pixel) * rows
        fields = {"file": self.clean_text(name), "corner": world_point(image.dxf.insert),
                  "width": world_point(width), "height": world_point(height)}
        if image.dxf.get("clipping", 0) and \
                image.dxf.get("flags", 0) & IMAGE_USES_CLIPPING_BOUNDARY:
            clip = outline(image)
            if len(clip) >= 3:
                fields["clip"] = clip
        return "BvDbRasterImage", fields


def line_weight_display(doc, drawing):
    """The drawing's member that shows line weights, when the DXF's $LWDISPLAY says so."""
    if doc.header.get("$LWDISPLAY", 0):
        drawing["lineWeightDisplay"] = True

"""Paper-space viewports for the DXF importer: each a window of its layout onto model space.

A viewport shows model space seen from above at its view centre, height and twist, clipped to its
frame or to the outline of the entity that clips it, without the layers it freezes. The layout's
own view (viewport id 1) is the CAD program's window onto the sheet, not something drawn on it,
and is left out. A viewport that looks from another direction is drawn as its frame alone and
counted among the entities not shown; one that is switched off is its frame, as CAD programs show
it.
"""
import math

import ezdxf.path
from ezdxf.math import Vec3

# How far a flattened clip outline may stray from its curves, in paper units.
CLIP_TOLERANCE = 0.01
# Bit of the viewport's flags: clipped to the outline of another entity.
NON_RECTANGULAR_CLIPPING = 0x10000


def is_layout_view(entity):
    """Whether the entity is a layout's own view, which is not drawn."""
    return entity.dxftype() == "VIEWPORT" and entity.dxf.get("id", 2) == 1


def convert_viewport(converter, viewport):
    """The host's viewport, or None for one that cannot be drawn (a frame of no size)."""
    dxf = viewport.dxf
    center = Vec3(dxf.get("center", (0.0, 0.0, 0.0)))
    width, height = float(dxf.get("width", 0.0)), float(dxf.get("height", 0.0))
    view_height = float(dxf.get("view_height", 0.0))
    twist = math.radians(float(dxf.get("view_twist_angle", 0.0)))
    cx, cy, _ = Vec3(dxf.get("view_center_point", (0.0, 0.0))).xyz
    tx, ty, _ = Vec3(dxf.get("view_target_point", (0.0, 0.0, 0.0))).xyz
    if not all(map(math.isfinite, (*center.xyz, width, height, view_height, twist, cx, cy, tx,
                                   ty))):
        return None
    if width <= 0 or height <= 0:
        return None
    # The view centre is in display coordinates: about the target, turned by the twist.
    cos, sin = math.cos(twist), math.sin(twist)
    fields = {"center": [center.x, center.y, 0.0], "width": width,
              "height": height,
              "viewCenter": [tx + cos * cx + sin * cy, ty - sin * cx + cos * cy, 0.0],
              "viewHeight": view_height if view_height > 0 else height}
    if twist:
        fields["twist"] = twist
    frozen = [converter.layers[name.lower()] for name in viewport.frozen_layers
              if name.lower() in converter.layers]
    if frozen:
        fields["frozenLayers"] = frozen
    clip = clip_outline(viewport)
    if clip:
        fields["clip"] = clip
    top = viewport.is_top_view
    if not top:
        converter.skip(viewport)
    if not top or dxf.get("status", 1) == 0 or dxf.get("id", 2) < 1:
        fields["viewShown"] = False
    return "BvDbViewport", fields


def clip_outline(viewport):
    """The outline of the entity that clips the viewport, flattened; none without one."""
    if not int(viewport.dxf.get("flags", 0)) & NON_RECTANGULAR_CLIPPING or viewport.doc is None:
        return []
    boundary = viewport.doc.entitydb.get(viewport.dxf.get("clipping_boundary_handle", "0"))
    if boundary is None:
        return []
    try:
        path = ezdxf.path.make_path(boundary)
    except (TypeError, ValueError):
        return []
    points = [[v.x, v.y, 0.0] for v in path.flattening(CLIP_TOLERANCE, segments=8)]
    if len(points) > 1 and points[0] == points[-1]:
        points.pop()
    finite = all(math.isfinite(x) and math.isfinite(y) for x, y, _ in points)
    return points if len(points) >= 3 and finite else []


def header_fields(doc, drawing):
    """The drawing's members that viewports read: $PSLTSCALE, when it is off."""
    if not doc.header.get("$PSLTSCALE", 1):
        drawing["psltscale"] = False

// The area a wide line covers, built without Qt's general stroker.
#pragma once

#include <QPainterPath>
#include <QPolygonF>

// Adds to path the area that a line of width pixels (flat ends, bevelled corners) covers along
// the device polyline line, closed back to its first point when closed: a band for each segment
// and a triangle at each corner, each turned counter-clockwise, so that the non-zero fill of the
// path is their union (the path's fill rule is set so). A solid wide line filled this way costs
// far less than a stroke, and several lines of one pen are one fill.
void bvgiAddStrokeOutline(QPainterPath& path, const QPolygonF& line, bool closed, double width);

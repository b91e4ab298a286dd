// Painting the current space of a drawing on a screen at a view of the caller's (the window's
// canvas), and the frame that a picture or a zoom to extents shows.
#pragma once

#include <bvad/BvDbExtents.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvGiColorPalette.h>

#include <QPointF>

class BvDbDatabase;
class BvDbEntity;
class QColor;
class QPainter;
class BvRxClass;

// How much a painting shows: everything as it is (printing, PDF), or what the screen can show:
// nothing outside the picture, an entity less than 2 pixels across both ways as one dot of its
// ink, wide solid lines filled (the window's canvas and rendered pictures).
enum class BvGiDetail { kFull, kScreen };

// A plan view of the world: center at the middle of a screen of width x height pixels, y up.
struct BvGiScreenView {
  BvGePoint3d center;
  double pixelsPerUnit = 1.0;
  int width = 1;
  int height = 1;

  QPointF toDevice(const BvGePoint3d& world) const;
  BvGePoint3d toWorld(const QPointF& device) const;
};

// What the current space shows: model space, the box of its visible entities (invalid when it
// has none); a layout, its sheet (A3 landscape from the origin, grown to hold what it draws).
[[nodiscard]] BvDbExtents bvgiSpaceFrame(BvDbDatabase& database);

// The view that fits frame into width x height pixels, with the margin pictures keep free (3 %
// of the smaller side plus 24 pixels).
[[nodiscard]] BvGiScreenView bvgiFitView(const BvDbExtents& frame, int width, int height);

// What the current space is drawn on: model space on modelSpace (a picture's is light, the
// window's canvas is the user's choice), a layout always on its white sheet.
[[nodiscard]] BvGiBackground bvgiSpaceBackground(BvDbDatabase& database, BvGiBackground modelSpace);
// The colour round what the current space draws: model space's paper, a layout's grey surround.
[[nodiscard]] QColor bvgiSurroundColor(BvDbDatabase& database, BvGiBackground modelSpace);

// Paints the current space of database over the painter's whole device: model space on the
// paper of modelSpace, a layout's white sheet on a grey surround, then every entity in the ink
// of its background, with line weights when the drawing shows them (in model space at the
// screen's 96 pixels an inch whatever the zoom, in a layout at the sheet's scale). Needs the Qt
// GUI application. Entities of leftOut (and its subclasses) are not painted, when it is given.
// At the screen's detail the painter must have no transform of its own.
void bvgiPaintSpace(QPainter& painter, BvDbDatabase& database, const BvGiScreenView& view,
                    BvGiBackground modelSpace, const BvRxClass* leftOut = nullptr,
                    BvGiDetail detail = BvGiDetail::kFull);

// Paints one entity with its own traits (an entity being dragged, not in any database yet) as
// on that background.
void bvgiPaintEntity(QPainter& painter, const BvDbEntity& entity, const BvGiScreenView& view,
                     BvGiBackground background);

// Paints one entity in color with wider lines (a selected entity).
void bvgiPaintHighlighted(QPainter& painter, const BvDbEntity& entity, const BvGiScreenView& view,
                          const QColor& color);

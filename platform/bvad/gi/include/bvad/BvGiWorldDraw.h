// BvGiWorldDraw: the drawing context through which every entity draws itself.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvGeVector3d.h>
#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiText.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class BvRxClass;
class BvDbEntity;

// An entity draws in its own coordinates (inside a block reference, the block's) with the
// current traits: a colour index, a linetype and a line weight. Before an entity's worldDraw
// the context sets the traits from the entity; the entity may change them for its parts.
// Implementations (a picture, an extents collector) receive the geometry in world coordinates.
class BvGiWorldDraw {
public:
  BvGiWorldDraw();
  virtual ~BvGiWorldDraw();
  BvGiWorldDraw(const BvGiWorldDraw&) = delete;
  BvGiWorldDraw& operator=(const BvGiWorldDraw&) = delete;

  // The colour index of what is drawn next; 0 (by block) and 256 (by layer) are resolved at
  // once, so color() always answers 1 to 255. By layer and by block take the layer's or the
  // block's true colour too; any other index drops the true colour.
  void setColor(std::uint16_t colorIndex);
  std::uint16_t color() const { return traits_.colorIndex; }
  // A colour of its own, drawn instead of the index, until the next setColor.
  void setTrueColor(BvGiRgb rgb);
  std::optional<BvGiRgb> trueColor() const { return traits_.trueColor; }
  // The linetype record of what is drawn next; "ByLayer" and "ByBlock" are resolved at once.
  // A null id, or a record without dashes, draws continuous lines.
  void setLinetype(BvDbObjectId linetypeId);
  BvDbObjectId linetype() const { return traits_.linetypeId; }
  // The width of lines in device pixels; 0 is the thinnest line the device draws.
  void setLineWeight(double pixels);
  double lineWeight() const { return traits_.lineWeight; }
  // The factor on the dashes of the linetype: the drawing's linetype scale times the entity's.
  double linetypeScale() const { return traits_.linetypeScale; }
  // From now on draw(entity) gives lines the entity's line weight at pixelsPerMillimetre
  // (resolving "by layer", "by block" and the default weight, 0.25 mm) instead of the thinnest
  // line; 0, as at first, keeps every entity to the thinnest line.
  void showLineWeights(double pixelsPerMillimetre);

  void polyline(std::span<const BvGePoint3d> points, bool closed = false);
  // Fills the polygon in the current colour, without an outline.
  void polygon(std::span<const BvGePoint3d> points);
  // Fills the area of several loops in the current colour: a point is inside when the loops
  // cross its ray an odd number of times, so inner loops are holes. Loops of fewer than three
  // points, or with a point that is not finite, are left out.
  void polygons(std::span<const std::vector<BvGePoint3d>> loops);
  // The points of an arc as chords within a quarter pixel (as circularArc draws them).
  std::vector<BvGePoint3d> arcPoints(const BvGePoint3d& center, double radius, double startAngle,
                                     double sweepAngle) const;
  void circle(const BvGePoint3d& center, double radius);
  // From startAngle through sweepAngle (radians; a negative sweep runs clockwise).
  void circularArc(const BvGePoint3d& center, double radius, double startAngle, double sweepAngle);
  // Drawn in the current colour.
  void text(const BvGiText& text);
  // Fills the area as polygons does with only share (above 0, at most 1) of the current
  // colour's ink over what lies beneath: a pattern finer than the device, as an even tone.
  void tone(std::span<const std::vector<BvGePoint3d>> loops, double share);
  // Fills the polygon in the colour of the paper, hiding what was drawn beneath it.
  void paperPolygon(std::span<const BvGePoint3d> points);
  // Draws the picture in the file at path (any format Qt reads) on the parallelogram from
  // corner along width and height, the picture's bottom left at corner, cut to the polygon clip
  // unless it is empty; false, drawing nothing, when the device draws no pictures or the file
  // cannot be read as one.
  [[nodiscard]] bool image(const std::string& path, const BvGePoint3d& corner,
                           const BvGeVector3d& width, const BvGeVector3d& height,
                           std::span<const BvGePoint3d> clip = {});

  // The length in the entity's coordinates that one device pixel covers, for marks of a fixed
  // size on the device; 0 while the device has no scale yet (as when extents are measured).
  double deviceUnit() const;

  // Draws entity with its own traits; an invisible entity, or one on a layer that is off,
  // draws nothing.
  void draw(const BvDbEntity& entity);
  // Draws the entities of a block table record in order, each opened for read.
  void drawBlock(BvDbObjectId blockTableRecordId);
  // Entities of this class (and its subclasses) are left out of drawBlock; null leaves none out.
  void leaveOut(const BvRxClass* entityClass) { leftOut_ = entityClass; }

  // While it lives, coordinates are those of a block inserted at position, turned by rotation
  // and scaled by scale, and "ByBlock" traits are those given. Scopes nest.
  class InsertScope {
  public:
    InsertScope(BvGiWorldDraw& draw, const BvGePoint3d& position, double rotation,
                const BvGeVector3d& scale, std::uint16_t colorIndex, BvDbObjectId linetypeId,
                std::optional<BvGiRgb> trueColor = std::nullopt);
    ~InsertScope();
    InsertScope(const InsertScope&) = delete;
    InsertScope& operator=(const InsertScope&) = delete;

  private:
    BvGiWorldDraw& draw_;
  };

  // How model space shows in a viewport of a layout: model coordinates turned by twist (radians,
  // counter-clockwise) and scaled by scale about viewCenter, which lands on paperCenter; clipped
  // to the outline clip (coordinates of the layout); entities on frozenLayers not drawn; dashes
  // scaled by linetypeFactor.
  struct ViewportView {
    BvGePoint3d paperCenter;
    BvGePoint3d viewCenter;
    double scale = 1.0;
    double twist = 0.0;
    std::span<const BvGePoint3d> clip;
    std::span<const BvDbObjectId> frozenLayers;
    double linetypeFactor = 1.0;
  };
  // While it lives, what is drawn is model space seen through a viewport (below).
  class ViewportScope;

protected:
  // The geometry in world coordinates, with the traits current at the call.
  virtual void worldPolyline(std::span<const BvGePoint3d> points, bool closed) = 0;
  virtual void worldPolygon(std::span<const BvGePoint3d> points) = 0;
  // Loops filled by the odd-even rule; by default each loop on its own.
  virtual void worldPolygons(std::span<const std::vector<BvGePoint3d>> loops);
  virtual void worldText(const BvGiText& text) = 0;
  // By default a tone is a fill, paper a fill in the current colour, and no picture is drawn.
  virtual void worldTone(std::span<const std::vector<BvGePoint3d>> loops, double share);
  virtual void worldPaperPolygon(std::span<const BvGePoint3d> points);
  virtual bool worldImage(const std::string& path, const BvGePoint3d& corner,
                          const BvGeVector3d& width, const BvGeVector3d& height,
                          std::span<const BvGePoint3d> clip);
  // The world length of one device pixel; 0 when there is no device scale.
  virtual double worldDeviceUnit() const = 0;
  // Clips what is drawn next to the outline (world coordinates) until worldEndClip, and answers
  // true; a device that draws no viewport contents answers false (the default).
  virtual bool worldBeginClip(std::span<const BvGePoint3d> outline);
  virtual void worldEndClip();
  // Whether an arc takes at least 8 chords however small it is on the device (true, for a
  // picture that may be looked at closer, as a PDF); else as few as its tolerance needs.
  virtual bool worldKeepsSmallArcsRound() const;
  // Around each entity's worldDraw (nested in a block reference's or a viewport's).
  virtual void worldBeginEntity();
  virtual void worldEndEntity();

private:
  // An affine map of the xy plane; z passes unchanged.
  struct Transform {
    double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0, dx = 0.0, dy = 0.0;
    BvGePoint3d apply(const BvGePoint3d& point) const;
    BvGeVector3d applyToVector(double x, double y) const;
    // inner, then this map: what inner maps to, mapped on by this one.
    Transform after(const Transform& inner) const;
    double determinant() const { return xx * yy - xy * yx; }
  };
  struct Traits {
    std::uint16_t colorIndex = 7;
    std::optional<BvGiRgb> trueColor;
    BvDbObjectId linetypeId;
    double lineWeight = 0.0;
    double linetypeScale = 1.0;
  };
  // What "ByLayer" and "ByBlock" mean for the entity being drawn.
  struct Inherited {
    std::uint16_t layerColor = 7;
    std::optional<BvGiRgb> layerTrueColor;
    BvDbObjectId layerLinetype;
    std::uint16_t blockColor = 7;
    std::optional<BvGiRgb> blockTrueColor;
    BvDbObjectId blockLinetype;
    double blockLineWeight = 0.0;
  };
  struct Insert {
    Transform transform;
    std::uint16_t blockColor;
    std::optional<BvGiRgb> blockTrueColor;
    BvDbObjectId blockLinetype;
    double blockLineWeight;
  };

  // The pixels of the entity's line weight while line weights are shown, else 0.
  double lineWeightPixels(const BvDbEntity& entity) const;
  BvGePoint3d toWorld(const BvGePoint3d& point) const { return transform_.apply(point); }
  std::vector<BvGePoint3d> toWorld(std::span<const BvGePoint3d> points) const;

  Transform transform_;
  Traits traits_;
  Inherited inherited_;
  std::vector<Insert> inserts_;
  // Set while a viewport's contents are drawn.
  std::span<const BvDbObjectId> viewportFrozenLayers_;
  double viewportLinetypeFactor_ = 1.0;
  bool inViewport_ = false;
  double pixelsPerMillimetre_ = 0.0;
  const BvRxClass* leftOut_ = nullptr;
};

// While it lives, what is drawn is model space seen through a viewport, when contentsShown():
// not on a device that draws no viewport contents (extents, hit tests, a highlight), nor inside
// another viewport; then the caller draws nothing in it. "ByBlock" traits are the defaults.
class BvGiWorldDraw::ViewportScope {
public:
  ViewportScope(BvGiWorldDraw& draw, const ViewportView& view);
  ~ViewportScope();
  ViewportScope(const ViewportScope&) = delete;
  ViewportScope& operator=(const ViewportScope&) = delete;
  bool contentsShown() const { return shown_; }

private:
  BvGiWorldDraw& draw_;
  bool shown_ = false;
  Transform outerTransform_;
  Inherited outerInherited_;
};

// BvDbEntity: an object of a block (model space, a layout's paper space or a named block).
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObject.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvGeMatrix3d.h>
#include <bvad/BvString.h>

#include <cstdint>
#include <optional>

class BvDbExtents;
class BvGiWorldDraw;

// Layer and linetype are kept as ids of their table records. Set by name, the name is looked
// up in the entity's database, or in the host's working database while the entity is not
// resident. An entity appended without them gets the layer "0" and the linetype "ByLayer".
class BvDbEntity : public BvDbObject {
  BVRX_DECLARE_MEMBERS(BvDbEntity);

public:
  // The block table record that owns the entity.
  BvDbObjectId blockId() const { return ownerId(); }

  BvString layer() const;
  BvDbObjectId layerId() const;
  Bvad::ErrorStatus setLayer(const wchar_t* name, bool doSubents = true);
  Bvad::ErrorStatus setLayer(BvDbObjectId layerId, bool doSubents = true);

  // An index of the host's colour palette; 0 by block, 256 by layer.
  std::uint16_t colorIndex() const;
  Bvad::ErrorStatus setColorIndex(std::uint16_t colorIndex, bool doSubents = true);

  // A colour of its own, 0xRRGGBB, drawn instead of the colour index; none by default.
  // eInvalidInput above BvDb::kLargestTrueColor.
  std::optional<std::uint32_t> trueColor() const;
  Bvad::ErrorStatus setTrueColor(std::optional<std::uint32_t> rgb);

  BvString linetype() const;
  BvDbObjectId linetypeId() const;
  Bvad::ErrorStatus setLinetype(const wchar_t* name, bool doSubents = true);
  Bvad::ErrorStatus setLinetype(BvDbObjectId linetypeId, bool doSubents = true);

  // The entity's own factor on its linetype's dashes (the drawing's linetype scale applies too);
  // eInvalidInput for one that is not positive or not finite.
  double linetypeScale() const;
  Bvad::ErrorStatus setLinetypeScale(double scale);

  // eInvalidInput for a weight outside kLnWtByLwDefault to kLnWtLargest.
  BvDb::LineWeight lineWeight() const;
  Bvad::ErrorStatus setLineWeight(BvDb::LineWeight weight);

  // The line weight CHPROP sets, in the units of the class's own drawing weight: the notes map
  // it to theirs; the host's entities, whose weight is the lineweight above, answer
  // eNotApplicable and change nothing.
  virtual Bvad::ErrorStatus setLineWeight(double lineWeight);

  BvDb::Visibility visibility() const;
  Bvad::ErrorStatus setVisibility(BvDb::Visibility visibility, bool doSubents = true);

  // Moves, turns, scales or mirrors the entity's geometry; needs write access. The entities of
  // the host answer eInvalidInput, and change nothing, when the result would not be finite.
  // Their setters that answer nothing keep the old value for a value that is not finite.
  virtual Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform);

  // The entity's grips, world coordinates, in an order fixed by its class, appended to grips;
  // needs read access. None by default.
  virtual Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const;
  // Moves the grips at these indices (of getGripPoints) by offset and hands them all to
  // setGripPoints; needs write access. eInvalidIndex, and no change, when an index is no grip
  // of the entity.
  virtual Bvad::ErrorStatus moveGripPointsAt(const BvArray<int>& indices,
                                             const BvGeVector3d& offset);

  // Called by BvDbBlockTableRecord::appendBvDbEntity once the entity is resident in its
  // database, before it is opened for write. What an override changes here is part of the
  // append: it is not reported as a modification. Does nothing by default.
  virtual void appendedToDatabase() {}

  // Draws the entity's geometry through draw, which has set its traits from the entity's
  // colour, linetype and layer; needs read access. Draws nothing by default.
  virtual void worldDraw(BvGiWorldDraw& draw) const;
  // The box around what worldDraw draws (marks of a fixed size on the screen count as their
  // position); eNotApplicable when it draws nothing.
  Bvad::ErrorStatus getGeomExtents(BvDbExtents& extents) const;

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  // Sets the entity's defining points from its grips, in the order getGripPoints gives them.
  // Does nothing by default.
  virtual void setGripPoints(const BvArray<BvGePoint3d>& grips);

private:
  friend class BvDbEntityAccess;

  BvDbObjectId layerId_;
  BvDbObjectId linetypeId_;
  std::uint16_t colorIndex_ = BvDb::kColorByLayer;
  BvDb::Visibility visibility_ = BvDb::kVisible;
  std::optional<std::uint32_t> trueColor_;
  double linetypeScale_ = 1.0;
  BvDb::LineWeight lineWeight_ = BvDb::kLnWtByLayer;
};

using BvDbEntityPointer = BvDbObjectPointer<BvDbEntity>;

// Reading layer, linetype and text style records for drawing.
#include "BvGiRecordLookup.h"

#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvGiText.h>

#include <cwctype>

namespace {

// Compares without regard to case, one character at a time, so "BYLAYER" equals "ByLayer". The
// sizes are compared first, which keeps the loop's index valid for both strings.
bool namesEqual(const BvString& first, const wchar_t* second) {
  const BvString other = second;
  if (first.size() != other.size())
    return false;
  for (std::size_t i = 0; i < first.size(); ++i)
    if (std::towlower(first[i]) != std::towlower(other[i]))
      return false;
  return true;
}

}  // namespace

// A null id and a record that cannot be opened fall in with ordinary linetypes, so kOwn does not
// promise a readable record; bvgiLinetypeDashes answers an empty pattern for both.
BvGiLinetypeKind bvgiLinetypeKind(BvDbObjectId linetypeId) {
  if (linetypeId.isNull())
    return BvGiLinetypeKind::kOwn;
  BvDbObjectPointer<BvDbLinetypeTableRecord> record(linetypeId, BvDb::kForRead);
  if (!record)
    return BvGiLinetypeKind::kOwn;
  const BvString name = record->getName();
  if (namesEqual(name, kBvDbByLayer))
    return BvGiLinetypeKind::kByLayer;
  if (namesEqual(name, kBvDbByBlock))
    return BvGiLinetypeKind::kByBlock;
  return BvGiLinetypeKind::kOwn;
}

std::vector<double> bvgiLinetypeDashes(BvDbObjectId linetypeId) {
  if (linetypeId.isNull())
    return {};
  BvDbObjectPointer<BvDbLinetypeTableRecord> record(linetypeId, BvDb::kForRead);
  if (!record)
    return {};
  const BvArray<double>& dashes = record->dashes();
  // The values are copied out, so the result does not depend on the record staying open.
  return {dashes.begin(), dashes.end()};
}

BvGiLayerLook bvgiLayerLookOf(BvDbObjectId layerId) {
  BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForRead);
  if (!layer)
    return {};
  BvGiLayerLook look;
  look.isOff = layer->isOff();
  look.isFrozen = layer->isFrozen();
  // The index below is filled in as well, so a layer with a true colour carries both.
  if (const std::optional<std::uint32_t> rgb = layer->trueColor())
    look.trueColor = bvgiRgbOf(*rgb);
  const std::uint16_t color = layer->colorIndex();
  // Keeps the range that BvGiLayerLook states: 0 or 256 becomes 7, while 1 and 255 pass.
  look.colorIndex = color >= 1 && color <= 255 ? color : 7;
  const BvDbObjectId linetypeId = layer->linetypeObjectId();
  // Everything needed has been copied by now. Closing here means the layer is not held open while
  // bvgiLinetypeKind opens the linetype record; the pointer must not be read after this.
  layer.close();
  // ByLayer and ByBlock refer to something outside the linetype, which a layer cannot resolve for
  // itself. The id then stays null, which stands for continuous lines.
  if (bvgiLinetypeKind(linetypeId) == BvGiLinetypeKind::kOwn)
    look.linetypeId = linetypeId;
  return look;
}

// Starts from the default style and replaces only what the record supplies, so a null or
// unreadable id still gives a usable style.
BvGiTextStyle bvgiTextStyleOf(BvDbObjectId textStyleId) {
  BvGiTextStyle style;
  if (textStyleId.isNull())
    return style;
  BvDbObjectPointer<BvDbTextStyleTableRecord> record(textStyleId, BvDb::kForRead);
  if (!record)
    return style;
  // The call fills all of these, but only bold and italic go into the style, and only when it
  // succeeds.
  bool bold = false;
  bool italic = false;
  int charset = 0;
  int pitch = 0;
  int family = 0;
  if (record->font(style.typeface, bold, italic, charset, pitch, family) == Bvad::eOk) {
    style.bold = bold;
    style.italic = italic;
  }
  const double widthFactor = record->widthFactor();
  // The layout multiplies every advance by this factor: 0 would collapse a line to no width and a
  // negative one would turn it round. Such values leave the default in place.
  if (widthFactor > 0.0)
    style.widthFactor = widthFactor;
  return style;
}

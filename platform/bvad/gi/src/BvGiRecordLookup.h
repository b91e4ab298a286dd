// What drawing needs of layer, linetype and text style records, read by id.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGiColorPalette.h>

#include <cstdint>
#include <optional>
#include <vector>

enum class BvGiLinetypeKind { kOwn, kByLayer, kByBlock };

// "ByLayer" and "ByBlock" by the record's name; anything else (a null id too) is its own.
BvGiLinetypeKind bvgiLinetypeKind(BvDbObjectId linetypeId);

// The dash pattern of a linetype record: positive dashes, negative gaps, 0 dots; empty for a
// continuous line or a record that cannot be read.
std::vector<double> bvgiLinetypeDashes(BvDbObjectId linetypeId);

struct BvGiLayerLook {
  bool isOff = false;
  bool isFrozen = false;
  // 1 to 255.
  std::uint16_t colorIndex = 7;
  std::optional<BvGiRgb> trueColor;
  // Null for continuous lines.
  BvDbObjectId linetypeId;
};

// A layer that cannot be read is on, in colour 7, with continuous lines.
BvGiLayerLook bvgiLayerLookOf(BvDbObjectId layerId);

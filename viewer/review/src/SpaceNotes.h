// The notes of a drawing, by space.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <vector>

class BvDbDatabase;

// The notes of one block table record (a layout's space), in drawing order.
[[nodiscard]] std::vector<BvDbObjectId> notesOfSpace(BvDbObjectId spaceId);

// Each note of the drawing with the name of its layout, space by space in layout tab order.
struct LayoutNote {
  BvDbObjectId note;
  BvString layout;
};
[[nodiscard]] std::vector<LayoutNote> notesOfDrawing(BvDbDatabase& database);

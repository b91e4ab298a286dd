// The objects every drawing file needs, which erasing and renaming leave alone.
#pragma once

class BvDbObject;

namespace bvdb_internal {

// The tables, the layout dictionary, model space and its layout, the current layout, a block
// record bound to a live layout, the layer "0" and the linetype "ByLayer". Erasing them would
// leave a drawing that cannot be read back.
bool isEssential(const BvDbObject& object);
// The records whose names the drawing file needs: model space, layer "0", linetype "ByLayer".
bool hasEssentialName(const BvDbObject& object);

}  // namespace bvdb_internal

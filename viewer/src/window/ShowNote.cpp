// Switching layout, zooming and picking for the Notes dock.
#include "ShowNote.h"

#include "DrawingCanvas.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdView.h>
#include <bvad/BvGiScreen.h>

#include <algorithm>
#include <optional>

namespace {

// The viewport the editor works in: a layout opens in its paper space, the model layout in
// model space (as LAYOUT and MODEL leave it).
constexpr int kPaperSpaceViewport = 1;
constexpr int kFloatingViewport = 2;

struct NotePlace {
  BvDbHandle handle;
  BvString layout;
  bool model = false;
  BvDbExtents extents;
};

std::optional<NotePlace> placeOf(BvDbObjectId id) {
  BvDbObjectPointer<BvDbEntity> note(id, BvDb::kForRead);
  if (!note)
    return std::nullopt;
  NotePlace place;
  place.handle = note->handle();
  if (note->getGeomExtents(place.extents) != Bvad::eOk || !place.extents.isValid())
    return std::nullopt;
  BvDbObjectPointer<BvDbBlockTableRecord> block(note->blockId(), BvDb::kForRead);
  if (!block)
    return std::nullopt;
  BvDbObjectPointer<BvDbLayout> layout(block->getLayoutId(), BvDb::kForRead);
  if (!layout)
    return std::nullopt;
  place.layout = layout->getName();
  place.model = layout->getTabOrder() == 0;  // the model layout's
  return place;
}

// The note in the middle half of the view, so that what lies around it shows too.
BvDbExtents frameAround(const BvDbExtents& extents) {
  const BvGePoint3d& low = extents.minPoint();
  const BvGePoint3d& high = extents.maxPoint();
  const double side = std::max({high.x - low.x, high.y - low.y, 1e-6}) / 2;
  return {{low.x - side, low.y - side, low.z}, {high.x + side, high.y + side, high.z}};
}

}  // namespace

ShowNoteOutcome showNote(BvDbObjectId note, DrawingCanvas& canvas) {
  if (bvedInputContext() != BvEdInputContext::kCommand ||
      !BvEdView::current().commandNames().empty())
    return ShowNoteOutcome::Busy;
  const std::optional<NotePlace> place = placeOf(note);
  if (!place)
    return ShowNoteOutcome::NoteMissing;
  BvDbLayoutManager* layouts = bvdbHostApplicationServices()->layoutManager();
  if (layouts->findActiveLayout(true) != place->layout &&
      layouts->setCurrentLayout(place->layout.c_str()) == Bvad::eOk)
    BvEdView::current().setCvport(place->model ? kFloatingViewport : kPaperSpaceViewport);
  // The canvas meets the new space first (and shows it whole), then the note's frame.
  canvas.refresh();
  BvEdView& view = BvEdView::current();
  const BvGiScreenView fitted =
      bvgiFitView(frameAround(place->extents), view.screenWidth(), view.screenHeight());
  view.setViewCenter(fitted.center);
  view.setPixelsPerUnit(fitted.pixelsPerUnit);
  bvedClearPickfirst();
  bvedQueueInput(BvEdInputEvent::makeSelection({place->handle}));
  canvas.refresh();
  return ShowNoteOutcome::Shown;
}

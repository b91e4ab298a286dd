// The free-hand and cloud jigs: their notes, samplers and the cloud's closing.
#include <creation/FreeDrawJigs.h>

#include <creation/NextNoteId.h>
#include <creation/NoteProperties.h>

#include <noteobject/NoteViewFunctions.h>

namespace {
// Free-hand and cloud strokes share one flow: Run creates the note and gives it an ID, then the
// base Run prompts for the first point, applies the panel's properties and drags. During the drag
// the sampler decides which cursor points join points(), and update copies that list into the
// note. The strokes differ in spacing, a fixed world distance against a length taken from pixels,
// and in the cloud's Finish, which can close the outline.
constexpr double kHandDrawSpacing = 1.0;
constexpr double kCloudSegmentPixels = 30.0;
}  // namespace

BvDbObjectId JigHandDrawLine::Run() {
  // The note must exist before the base Run, whose ApplyTypeDefaults and drag go through note_.
  note_.create()->SetID(NextNoteId(store()));
  return JigFreeDraw::Run();
}

BvEdJig::DragStatus JigHandDrawLine::sampler() {
  BvGePoint3d point;
  bool handled = false;
  const DragStatus status = AcquireStrokePoint(point, handled);
  // On release AcquireStrokePoint returns kNormal with handled set, so testing the status alone
  // would add that sample to the stroke.
  if (handled || status != kNormal)
    return status;
  // Indexing the last point is valid because the base Run adds the first one before dragging.
  if (point.distanceTo(points()[points().length() - 1]) < kHandDrawSpacing)
    return kNoChange;
  AddPoint(point);
  return kNormal;
}

bool JigHandDrawLine::update() {
  note_->SetPointList(points());
  return true;
}

void JigHandDrawLine::ApplyTypeDefaults() {
  ApplyDefaultProperties(store(), NoteTypeHandDrawLine, note_.get());
}

BvDbObjectId JigCloudLine::Run() {
  note_.create()->SetID(NextNoteId(store()));
  return JigFreeDraw::Run();
}

BvEdJig::DragStatus JigCloudLine::sampler() {
  BvGePoint3d point;
  bool handled = false;
  const DragStatus status = AcquireStrokePoint(point, handled);
  if (handled || status != kNormal)
    return status;
  const BvGePoint3d last = points()[points().length() - 1];
  // With a segment length of 5, a cursor 12 away adds a point 5 along and leaves 7 for later
  // samples.
  if (point.distanceTo(last) < segmentLength_)
    return kNoChange;
  // One point per sample, one segment length from the last towards the cursor.
  AddPoint(last + (point - last).normal() * segmentLength_);
  return kNormal;
}

bool JigCloudLine::update() {
  note_->SetPointList(points());
  return true;
}

BvDbObjectId JigCloudLine::Finish() {
  if (points().length() > 2) {
    const BvGePoint3d first = points()[0];
    const BvGePoint3d last = points()[points().length() - 1];
    const BvGeVector3d gap = first - last;
    const double length = gap.length();
    // With a segment length of 10, a gap of 15 gets a point 10 from the last one, leaving 5 to
    // close; a gap of 8 closes directly; a gap of 20 or more stays open.
    if (length < 2.0 * segmentLength_) {
      if (length > segmentLength_)
        AddPoint(last + gap.normal() * segmentLength_);
      note_->SetClosed(true);
    }
  }
  // The note shows the points of the drag; the added one goes in before the append.
  note_->SetPointList(points());
  return JigFreeDraw::Finish();
}

void JigCloudLine::ApplyTypeDefaults() {
  ApplyDefaultProperties(store(), NoteTypeCloudLine, note_.get());
}

// Converted once per run, just before the drag, so the spacing stays constant through the stroke.
void JigCloudLine::PrepareDrag() { segmentLength_ = PixelToWcs(kCloudSegmentPixels); }

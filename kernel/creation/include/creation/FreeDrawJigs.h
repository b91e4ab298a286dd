// The jigs of the notes drawn with the left mouse button held down: free-hand strokes and
// revision clouds. The press gives the first point, moving adds points, the release ends the
// stroke (a mouse hook sees it and sets the released flag).
#pragma once

#include <creation/JigBase.h>
#include <creation/JigNote.h>

#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteHandDrawLine.h>

#include <bvad/BvArray.h>
#include <bvad/BvGePoint3d.h>

// The stroke shared by both.
class JigFreeDraw : public JigBase {
public:
  // Past this many points a stroke takes no more, so that one note cannot grow without bound.
  static constexpr int kMostPoints = 100000;

  // The stroke; the note must have been created.
  BvDbObjectId Run() override;
  // Appends the note and answers its id.
  virtual BvDbObjectId Finish();
  // Gives the note its properties; nothing here.
  virtual void ApplyTypeDefaults();
  // Just before the drag; nothing here.
  virtual void PrepareDrag();

  [[nodiscard]] const BvArray<BvGePoint3d>& points() const { return points_; }

protected:
  // mouseReleased is the module's released flag, which the mouse hook sets.
  JigFreeDraw(NoteStore& store, NoteType noteType, bool& mouseReleased)
      : JigBase(store, noteType), mouseReleased_(mouseReleased) {}

  // The first part of both samplers: the cursor point into point. Once the button is up the
  // stroke ends: "CANCELCMD" is posted and the answer is kNormal (handled is true). Otherwise
  // the acquisition's status, with kNoChange for a point that is not finite or a stroke that is
  // full.
  DragStatus AcquireStrokePoint(BvGePoint3d& point, bool& handled);
  void AddPoint(const BvGePoint3d& point) { points_.append(point); }

private:
  BvArray<BvGePoint3d> points_{0, 8};
  bool& mouseReleased_;
};

// QXNSHX: the cursor's path, with points at least 1.0 drawing unit apart; never closed.
class JigHandDrawLine : public JigFreeDraw {
public:
  JigHandDrawLine(NoteStore& store, bool& mouseReleased)
      : JigFreeDraw(store, NoteTypeHandDrawLine, mouseReleased) {}

  BvDbObjectId Run() override;
  DragStatus sampler() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }
  void ApplyTypeDefaults() override;

private:
  JigNote<QXNoteHandDrawLine> note_;
};

// QXNYUNX: points one segment length (30 pixels at the start of the stroke) apart, in the
// cursor's direction; closed when the stroke ends near its start.
class JigCloudLine : public JigFreeDraw {
public:
  JigCloudLine(NoteStore& store, bool& mouseReleased)
      : JigFreeDraw(store, NoteTypeCloudLine, mouseReleased) {}

  BvDbObjectId Run() override;
  DragStatus sampler() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }
  BvDbObjectId Finish() override;
  void ApplyTypeDefaults() override;
  void PrepareDrag() override;

  [[nodiscard]] double segmentLength() const { return segmentLength_; }

private:
  JigNote<QXNoteCloudLine> note_;
  double segmentLength_ = 0.0;
};

// Removes a stroke's mouse hook that is still installed (a stroke ended with Escape leaves it
// until the next release); for the module's unload.
void RemoveStrokeMouseHook();

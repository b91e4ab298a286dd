// BvEdJig: an entity that follows the cursor while the user drags it into place.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <optional>

class BvDbEntity;

// A jig supplies sampler(), update() and entity(); drag() runs the drag loop on the editor's
// input. Points given to and taken from the jig are in world coordinates.
class BvEdJig {
public:
  enum DragStatus {
    kNormal = 0,     // a new point (sampler, acquirePoint); the drag ended with a point
    kCancel = -1,    // Escape, or the end of the input
    kNull = -5,      // Enter, when a null response is accepted
    kNoChange = -6,  // the point equals the last one acquired
  };

  // Bits of setUserInputControls.
  enum UserInputControls {
    kNullResponseAccepted = 0x02,
    kDontUpdateLastPoint = 0x08,
    kAccept3dCoordinates = 0x80,
  };

  BvEdJig() = default;
  virtual ~BvEdJig() = default;
  BvEdJig(const BvEdJig&) = delete;
  BvEdJig& operator=(const BvEdJig&) = delete;

  // Prints the drag prompt and takes input until the drag ends. Each cursor sample (a mouse
  // move or release) calls sampler(); when it reports kNormal, update() and a redraw of
  // entity() follow. A click (a point, or a mouse press) is sampled and ends the drag with
  // kNormal; so does a command string posted meanwhile, after the current sample, which stays
  // queued. Escape ends with kCancel, Enter with kNull when null responses are accepted; a
  // sampler status other than kNormal and kNoChange ends the drag with that status.
  DragStatus drag();

  // The cursor position of the sample in progress: kNormal for a new point, kNoChange when it
  // equals the point last acquired, kCancel outside a drag. basePoint is where a rubber band
  // starts.
  DragStatus acquirePoint(BvGePoint3d& point);
  DragStatus acquirePoint(BvGePoint3d& point, const BvGePoint3d& basePoint);

  // Appends entity() to the current space of the working database and answers its id, or the
  // null id when there is no entity or the append failed. The entity stays open for write:
  // the jig closes it.
  BvDbObjectId append();

  void setDispPrompt(const wchar_t* prompt) { prompt_ = prompt != nullptr ? prompt : L""; }
  const BvString& dispPrompt() const { return prompt_; }
  void setUserInputControls(int controls) { userInputControls_ = controls; }
  int userInputControls() const { return userInputControls_; }

  virtual DragStatus sampler() { return kCancel; }
  virtual bool update() { return false; }
  virtual BvDbEntity* entity() const { return nullptr; }

private:
  BvString prompt_;
  int userInputControls_ = 0;
  bool dragging_ = false;
  BvGePoint3d samplePoint_;
  BvGePoint3d lastAcquired_;
  bool hasLastAcquired_ = false;
};

// Called with the jig's entity after every update, to show it (the window's canvas). Null for
// none; the entity may be read but not kept.
using BvEdDragRedraw = void (*)(const BvDbEntity& entity);
void bvedSetDragRedraw(BvEdDragRedraw redraw);

// During the redraw of a sample: the base point the jig's sampler gave acquirePoint, when it
// gave one (the window draws a rubber band from there to the cursor); none otherwise.
[[nodiscard]] std::optional<BvGePoint3d> bvedDragRubberBandBase();

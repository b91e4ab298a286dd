// The jigs of the notes that carry a text typed in the text edit dialog: text notes, placed by
// one point, and leader notes, placed by their leader point and a dragged text position. A run
// that made no note because of the dialog sets the retry flag, so that the command goes on.
#pragma once

#include <creation/JigBase.h>
#include <creation/JigNote.h>

#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvGePoint3d.h>

// QXNWZ: no drag; a cancelled dialog or an empty text makes no note.
class JigText : public JigBase {
public:
  explicit JigText(NoteStore& store) : JigBase(store, NoteTypeText) {}

  BvDbObjectId Run() override;
  // Never reached: the run does not drag.
  DragStatus sampler() override;
  bool update() override { return true; }
  BvDbEntity* entity() const override { return note_.get(); }

  [[nodiscard]] bool Retry() const { return retry_; }

private:
  bool retry_ = false;
  JigNote<QXNoteText> note_;
};

// QXNYINX: the text position dragged on a rubber band from the leader point; a cancelled dialog
// makes no note, an empty text is kept.
class JigLeader : public JigBase {
public:
  explicit JigLeader(NoteStore& store) : JigBase(store, NoteTypeLeader) {}

  BvDbObjectId Run() override;
  // The cursor point as the text position; no change closer than 1e-6 to it, or not finite.
  DragStatus sampler() override;
  bool update() override;
  BvDbEntity* entity() const override { return note_.get(); }

  [[nodiscard]] bool Retry() const { return retry_; }

private:
  bool retry_ = false;
  JigNote<QXNoteLeader> note_;
  BvGePoint3d textPosition_;
};

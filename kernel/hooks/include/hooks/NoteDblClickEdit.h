// NoteDblClickEdit: the module's double-click handler of text, leader, picture, voice and video
// notes. A media note gets its files made local and its viewer; a text or leader note is left in
// the edit-note id for QXNEDITT, which the handler posts.
#pragma once

#include <bvad/BvDbDoubleClickEdit.h>
#include <bvad/BvDbObjectId.h>

class NoteStore;

class NoteDblClickEdit : public BvDbDoubleClickEdit {
public:
  // editNoteId is the module's edit-note id that QXNEDITT reads; store makes media local.
  NoteDblClickEdit(BvDbObjectId& editNoteId, const NoteStore& store)
      : editNoteId_(editNoteId), store_(store) {}
  NoteDblClickEdit(const NoteDblClickEdit&) = delete;
  NoteDblClickEdit& operator=(const NoteDblClickEdit&) = delete;

  void startEdit(BvDbEntity*& entity, const BvGePoint3d& point) override;
  void finishEdit() override {}

private:
  void editText(BvDbEntity*& entity);

  BvDbObjectId& editNoteId_;
  const NoteStore& store_;
};

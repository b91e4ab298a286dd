// The host's double-click: the entity open for read goes to its class's double-click extension.
#include <bvad/BvDbDoubleClickEdit.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbUndo.h>

BVRX_DEFINE_MEMBERS(BvDbDoubleClickEdit, BvRxObject)

Bvad::ErrorStatus bvedDoubleClickEntity(BvDbObjectId id, const BvGePoint3d& point) {
  BvDbEntity* entity = nullptr;
  if (const Bvad::ErrorStatus status = bvdbOpenObject(entity, id, BvDb::kForRead);
      status != Bvad::eOk)
    return status;
  BvDbDoubleClickEdit* handler =
      BvDbDoubleClickEdit::cast(entity->queryX(BvDbDoubleClickEdit::desc()));
  if (handler != nullptr) {
    // What the handler changes itself is one undo group; a command it posts is a group of its own.
    const BvDbUndoGroup undoGroup(entity->database(), L"DOUBLE-CLICK");
    handler->startEdit(entity, point);
    handler->finishEdit();
  }
  if (entity != nullptr)
    static_cast<void>(entity->close());
  return Bvad::eOk;
}

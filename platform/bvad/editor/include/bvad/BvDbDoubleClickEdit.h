// The double-click protocol: a module attaches a BvDbDoubleClickEdit to entity classes as their
// protocol extension, and the host calls it when the user double-clicks such an entity.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvRxObject.h>

class BvDbEntity;

class BvDbDoubleClickEdit : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvDbDoubleClickEdit);

public:
  // The entity was double-clicked at point; it is open for read. A handler that closes it sets
  // entity to what it opened in its place (or null): the host closes what entity holds
  // afterwards.
  virtual void startEdit(BvDbEntity*& entity, const BvGePoint3d& point) = 0;
  // Called after startEdit has returned.
  virtual void finishEdit() = 0;
};

// The host's double-click on the entity of id: opens it for read, hands it to the
// BvDbDoubleClickEdit extension of its class (nothing happens for a class without one) and
// closes it. eOk, or why the entity could not be opened.
Bvad::ErrorStatus bvedDoubleClickEntity(BvDbObjectId id, const BvGePoint3d& point = {});

// Selection filters: told of the objects about to be added to a selection, they may drop some.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvRxObject.h>

// The base of the reactors a document tells about its input contexts.
class BvEdInputContextReactor : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvEdInputContextReactor);
};

// Given to a filter during one notification: drops objects of the array being added.
class BvEdSelectionSetService {
public:
  virtual ~BvEdSelectionSetService() = default;
  // Drops the object at index of the array being added; eInvalidIndex out of range.
  virtual Bvad::ErrorStatus remove(int index) = 0;
};

class BvEdSSGetFilter : public BvEdInputContextReactor {
  BVRX_DECLARE_MEMBERS(BvEdSSGetFilter);

public:
  // Objects are about to be added to a selection (the pick-first set, or a command's
  // selection). selectionSet holds the ids about to be added, subSelectionSet sub-entity
  // picks (always empty here). ssgetFlags is 0. Does nothing unless overridden.
  virtual void ssgetAddFilter(int ssgetFlags, BvEdSelectionSetService& service,
                              const BvArray<BvDbObjectId>& selectionSet,
                              const BvArray<BvDbObjectId>& subSelectionSet);
};

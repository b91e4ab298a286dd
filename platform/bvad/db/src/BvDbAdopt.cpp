// Making new objects resident in a database without opening them.
#include <db/BvDbAdopt.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbLayout.h>

#include <db/BvDbBlockTableRecordAccess.h>
#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbDictionaryAccess.h>
#include <db/BvDbLayoutAccess.h>
#include <db/BvDbObjectLookup.h>
#include <db/BvDbObjectState.h>

#include "BvDbObjectRegistry.h"
#include "BvDbUndoHistory.h"

#include <algorithm>

// Turns a free object into a resident one by giving it a handle and an id, then counting the
// change and storing the object by handle. adoptLayout builds on adopt and adds the links between
// layout, dictionary and block record. Neither opens an object, so both also work while a database
// is still being set up.
BvDbObjectId bvdb_internal::adopt(BvDbDatabase& database, std::unique_ptr<BvDbObject> object,
                                  BvDbObjectId ownerId, BvDbHandle handle) {
  BvDbDatabase::Impl& state = BvDbDatabaseAccess::impl(database);
  if (handle.isNull())
    handle = BvDbHandle(state.handseed);
  // Keeps the seed above every handle in use: with seed 6, handle 20 moves it to 21, while handle
  // 3 leaves it at 6.
  state.handseed = std::max(state.handseed, handle.value() + 1);
  BvDbObjectId id;
  if (const auto reserved = state.reservedIds.find(handle.value());
      reserved != state.reservedIds.end()) {
    // An id handed out earlier for this handle now gets its object, so references already holding
    // that id resolve.
    id = reserved->second;
    state.reservedIds.erase(reserved);
    bindObject(id, object.get());
  } else {
    id = newObjectId(&database, object.get());
  }
  BvDbObjectState::makeResident(*object, database, id, handle, ownerId);
  if (state.undoHistory != nullptr)
    state.undoHistory->recordAppended(*object);
  state.countChange(*object);
  // The move comes last because the steps above still dereference object.
  state.objects[handle.value()] = std::move(object);
  return id;
}

BvDbObjectId bvdb_internal::adoptLayout(BvDbDatabase& database, BvDbObjectId blockId,
                                        const wchar_t* name, int tabOrder) {
  auto layout = std::make_unique<BvDbLayout>();
  // Stays valid after the move below, which passes on the pointer and leaves the layout where it
  // is.
  BvDbLayout& layoutRef = *layout;
  BvDbLayoutAccess::setName(layoutRef, name);
  const BvDbObjectId dictionaryId = database.layoutDictionaryId();
  const BvDbObjectId layoutId = adopt(database, std::move(layout), dictionaryId);
  BvDbDictionaryAccess::entries(*objectAs<BvDbDictionary>(dictionaryId))
      .emplace_back(name, layoutId);
  BvDbBlockTableRecordAccess::setLayoutId(*objectAs<BvDbBlockTableRecord>(blockId), layoutId);
  BvDbLayoutAccess::bindBlock(layoutRef, blockId, tabOrder);
  return layoutId;
}

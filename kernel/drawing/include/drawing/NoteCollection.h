// Finding every note entity of a drawing.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

class BvDbDatabase;

// The ids of every note of database that is not erased, in every block (model space, layouts
// and named blocks), in block table order and within a block in entity order. Objects that
// cannot be opened are left out; a null database gives the empty array.
[[nodiscard]] BvArray<BvDbObjectId> CollectNotes(BvDbDatabase* database);
// The same for the host's working database.
[[nodiscard]] BvArray<BvDbObjectId> CollectNotes();

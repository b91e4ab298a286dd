// The module frame's operations that loading and saving call.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

class BvDbDatabase;

// Every note entity of database, in block order; empty for a null database.
BvArray<BvDbObjectId> CollectNotes(BvDbDatabase* database);
// The note text style of the working database, created when missing; the null id on failure.
BvDbObjectId GetNoteTextStyle();

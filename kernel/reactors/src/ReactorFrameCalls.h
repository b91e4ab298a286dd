// The module frame's operations that the reactors call.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>

class BvDbDatabase;

// Every note entity of database, in block order; empty for a null database.
BvArray<BvDbObjectId> CollectNotes(BvDbDatabase* database);

// The current drawing's database, the key of the store's per-drawing caches.
#include <store/NoteStore.h>

#include <bvad/BvDbHostApplicationServices.h>

BvDbDatabase* NoteStore::curDatabase() { return bvdbHostApplicationServices()->workingDatabase(); }

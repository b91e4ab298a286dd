// The host's working database, looked up in one place.
#include <drawing/WorkingDatabase.h>

#include <bvad/BvDbHostApplicationServices.h>

BvDbDatabase* WorkingDatabase() { return bvdbHostApplicationServices()->workingDatabase(); }

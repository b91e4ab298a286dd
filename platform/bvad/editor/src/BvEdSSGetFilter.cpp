// Selection filters: the do-nothing defaults.
#include <bvad/BvEdSSGetFilter.h>

BVRX_DEFINE_MEMBERS(BvEdInputContextReactor, BvRxObject)
BVRX_DEFINE_MEMBERS(BvEdSSGetFilter, BvEdInputContextReactor)

void BvEdSSGetFilter::ssgetAddFilter(int, BvEdSelectionSetService&, const BvArray<BvDbObjectId>&,
                                     const BvArray<BvDbObjectId>&) {}

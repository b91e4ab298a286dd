// Entities of classes that are not loaded.
#include <entities/BvDbProxyEntity.h>

BVRX_DEFINE_MEMBERS(BvDbProxyEntity, BvDbEntity)

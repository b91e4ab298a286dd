// The host's access to a database's inner state (BvDbDatabaseImpl.h defines it).
#pragma once

#include <bvad/BvDbDatabase.h>

class BvDbDatabaseAccess {
public:
  static BvDbDatabase::Impl& impl(BvDbDatabase& database) { return *database.impl_; }
  static const BvDbDatabase::Impl& impl(const BvDbDatabase& database) { return *database.impl_; }
};

// The do-nothing notifications of database reactors.
#include <bvad/BvDbDatabaseReactor.h>

void BvDbDatabaseReactor::objectAppended(const BvDbDatabase*, const BvDbObject*) {}
void BvDbDatabaseReactor::objectOpenedForModify(const BvDbDatabase*, const BvDbObject*) {}
void BvDbDatabaseReactor::objectModified(const BvDbDatabase*, const BvDbObject*) {}
void BvDbDatabaseReactor::objectErased(const BvDbDatabase*, const BvDbObject*, bool) {}

// BvDbDatabaseReactor: told of the changes to the objects of the databases it is added to.
#pragma once

class BvDbDatabase;
class BvDbObject;

// Every notification does nothing unless overridden.
class BvDbDatabaseReactor {
public:
  virtual ~BvDbDatabaseReactor() = default;

  // An object became resident in the database.
  virtual void objectAppended(const BvDbDatabase* database, const BvDbObject* object);
  // An object open for write is about to be changed for the first time since it was opened.
  virtual void objectOpenedForModify(const BvDbDatabase* database, const BvDbObject* object);
  // An object opened for write and changed has been closed.
  virtual void objectModified(const BvDbDatabase* database, const BvDbObject* object);
  // An object was erased (erased true) or unerased (false).
  virtual void objectErased(const BvDbDatabase* database, const BvDbObject* object, bool erased);
};

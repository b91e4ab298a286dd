// The write lock a test holds on a document while it builds or changes its fixture, as a command
// of the document would hold it: the host refuses writes to a document's drawing without it.
#pragma once

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbHostApplicationServices.h>

class FixtureDocumentLock {
public:
  // Locks the document of database (by default the working database); no lock when the
  // database belongs to no document.
  explicit FixtureDocumentLock(
      const BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase())
      : document_(bvDocManagerPtr()->document(database)) {
    if (document_ != nullptr && bvDocManagerPtr()->lockDocument(document_) != Bvad::eOk)
      document_ = nullptr;
  }
  ~FixtureDocumentLock() {
    if (document_ != nullptr)
      (void)bvDocManagerPtr()->unlockDocument(document_);
  }
  FixtureDocumentLock(const FixtureDocumentLock&) = delete;
  FixtureDocumentLock& operator=(const FixtureDocumentLock&) = delete;

private:
  BvApDocument* document_;
};

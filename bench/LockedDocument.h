// The document's write lock for what a benchmark does to a drawing outside a command, as the host
// holds it while it sends a drawing message or a command changes the drawing.
#pragma once

#include <bvad/BvApDocManager.h>

#include <cstdlib>

class LockedDocument {
public:
  explicit LockedDocument(BvApDocument* document) : document_(document) {
    if (bvDocManagerPtr()->lockDocument(document_, BvAp::kWrite) != Bvad::eOk)
      std::abort();
  }
  ~LockedDocument() { (void)bvDocManagerPtr()->unlockDocument(document_); }
  LockedDocument(const LockedDocument&) = delete;
  LockedDocument& operator=(const LockedDocument&) = delete;

private:
  BvApDocument* document_;
};

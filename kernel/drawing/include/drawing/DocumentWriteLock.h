// A write lock on a document for the life of the guard.
#pragma once

#include <bvad/BvApDocManager.h>

// isLocked() is false when the document is null or the lock was refused; then nothing is
// unlocked at the end.
class DocumentWriteLock {
public:
  explicit DocumentWriteLock(BvApDocument* document) : document_(document) {
    locked_ = document_ != nullptr &&
              bvDocManagerPtr()->lockDocument(document_, BvAp::kWrite, nullptr, nullptr, true) ==
                  Bvad::eOk;
  }
  ~DocumentWriteLock() {
    if (locked_)
      bvDocManagerPtr()->unlockDocument(document_);
  }
  DocumentWriteLock(const DocumentWriteLock&) = delete;
  DocumentWriteLock& operator=(const DocumentWriteLock&) = delete;

  [[nodiscard]] bool isLocked() const { return locked_; }

private:
  BvApDocument* document_;
  bool locked_ = false;
};

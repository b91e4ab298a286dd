// The host's own write lock on a document.
#include <documents/HostDocumentLock.h>

#include <bvad/BvApDocManager.h>

#include <algorithm>

namespace bvad_documents {

HostDocumentLock::HostDocumentLock(BvApDocument* document) : document_(document) {
  // A null document or a refused lock leaves locked_ false, so the destructor unlocks nothing.
  locked_ = document_ != nullptr &&
            bvDocManagerPtr()->lockDocument(document_, BvAp::kWrite, nullptr, nullptr, false) ==
                Bvad::eOk;
}

HostDocumentLock::~HostDocumentLock() {
  if (!locked_)
    return;
  // The document can be gone by now, so document_ is only compared as a pointer with the manager's
  // current list and unlocked if found there.
  const std::vector<BvApDocument*> open = bvDocManagerPtr()->documents();
  if (std::find(open.begin(), open.end(), document_) != open.end())
    (void)bvDocManagerPtr()->unlockDocument(document_);
}

}  // namespace bvad_documents

// The write lock the host itself holds on a document while modules and reactors work on its
// drawing: messages 3 and 4, a save, the close notification and the note-service callbacks.
#pragma once

class BvApDocument;

namespace bvad_documents {

// Locks the document for write for its life (nested in any lock already held); no lock for a
// null document. The lock is released only while the document is still open.
class HostDocumentLock {
public:
  explicit HostDocumentLock(BvApDocument* document);
  ~HostDocumentLock();
  HostDocumentLock(const HostDocumentLock&) = delete;
  HostDocumentLock& operator=(const HostDocumentLock&) = delete;

private:
  BvApDocument* document_;
  bool locked_ = false;
};

}  // namespace bvad_documents

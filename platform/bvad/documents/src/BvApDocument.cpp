// One open drawing.
#include <bvad/BvApDocument.h>

#include <documents/DocumentImpl.h>

#include <algorithm>

// Answers questions about one open drawing from its Impl, which the document manager fills and
// whose lock list it changes.
BVRX_DEFINE_MEMBERS(BvApDocument, BvRxObject)

BvApDocument::BvApDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

BvApDocument::~BvApDocument() = default;

BvDbDatabase* BvApDocument::database() const { return impl_->database.get(); }

const wchar_t* BvApDocument::fileName() const { return impl_->fileName.c_str(); }

bool BvApDocument::isReadOnly() const { return impl_->readOnly; }

void BvApDocument::discardChanges() { impl_->changesDiscarded = true; }

bool BvApDocument::changesDiscarded() const { return impl_->changesDiscarded; }

BvAp::DocLockMode BvApDocument::lockMode() const {
  const std::vector<BvAp::DocLockMode>& locks = impl_->locks;
  // Tried from strongest to weakest by name, because the enum's values are not in order of
  // strength: kWrite (0x4) is below kRead (0x10). Locks [kWrite, kRead] give kWrite.
  for (const BvAp::DocLockMode strongest : {BvAp::kExclusiveWrite, BvAp::kWrite, BvAp::kRead}) {
    if (std::find(locks.begin(), locks.end(), strongest) != locks.end())
      return strongest;
  }
  return BvAp::kNone;
}

int BvApDocument::lockCount() const { return static_cast<int>(impl_->locks.size()); }

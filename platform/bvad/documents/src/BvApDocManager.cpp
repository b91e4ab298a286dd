// The document manager: the open documents, the current one, locks and selection filters.
#include <bvad/BvApDocManager.h>

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>

#include <db/LeftOpenCheck.h>
#include <documents/DocumentImpl.h>

#include "DocManagerImpl.h"

#include <algorithm>
#include <filesystem>

// Answers for the list of open documents, the current one and the manager's reactors, all held in
// one Impl; DocumentLifeCycle.cpp puts documents into that list and takes them out. A document
// pointer from a caller is looked up in the list before it is used. Locks and selection filters
// are kept in the document's own Impl. The test that guards a database's writes reads the same
// lock list through lockMode, so lockDocument and unlockDocument decide which writes are let
// through.
BVRX_DEFINE_MEMBERS(BvApDocManagerReactor, BvRxObject)
BVRX_DEFINE_MEMBERS(BvApDocManager, BvRxObject)

void BvApDocManagerReactor::documentCreateStarted(BvApDocument*) {}
void BvApDocManagerReactor::documentCreated(BvApDocument*) {}
void BvApDocManagerReactor::documentToBeDestroyed(BvApDocument*) {}
void BvApDocManagerReactor::documentDestroyed(const wchar_t*) {}

BvApDocumentIterator::BvApDocumentIterator(std::vector<BvApDocument*> documents)
    : documents_(std::move(documents)) {}

void BvApDocManager::Impl::notifyReactors(
    const std::function<void(BvApDocManagerReactor&)>& notification) {
  // Walks a copy, because a reactor may add or remove reactors while it is told, which would upset
  // a loop over the live list. One added meanwhile waits for the next notification.
  const std::vector<BvApDocManagerReactor*> snapshot = reactors;
  for (BvApDocManagerReactor* reactor : snapshot) {
    // A reactor removed by an earlier one may be destroyed already, so each is looked up in the
    // live list just before its call.
    if (std::find(reactors.begin(), reactors.end(), reactor) != reactors.end())
      bvdb_internal::runCheckingOpens("a document manager reactor",
                                      [&] { notification(*reactor); });
  }
}

// Compares addresses and does not read through the pointer, so it can be asked about a document
// that has been closed since.
bool BvApDocManager::Impl::isOpen(const BvApDocument* document) const {
  return document != nullptr &&
         std::any_of(documents.begin(), documents.end(),
                     [document](const auto& open) { return open.get() == document; });
}

BvApDocManager::BvApDocManager() : impl_(std::make_unique<Impl>()) {}

BvApDocManager::~BvApDocManager() = default;

BvApDocument* BvApDocManager::curDocument() const { return impl_->current; }

BvApDocument* BvApDocManager::mdiActiveDocument() const { return impl_->current; }

Bvad::ErrorStatus BvApDocManager::setCurDocument(BvApDocument* document) {
  // Null passes this test and leaves neither a current document nor a working database;
  // closeDocument needs that just before it destroys a document.
  if (document != nullptr && !impl_->isOpen(document))
    return Bvad::eInvalidInput;
  impl_->current = document;
  bvdbHostApplicationServices()->setWorkingDatabase(document != nullptr ? document->database()
                                                                        : nullptr);
  return Bvad::eOk;
}

int BvApDocManager::documentCount() const { return static_cast<int>(impl_->documents.size()); }

std::vector<BvApDocument*> BvApDocManager::documents() const {
  std::vector<BvApDocument*> list;
  for (const auto& document : impl_->documents)
    list.push_back(document.get());
  return list;
}

std::unique_ptr<BvApDocumentIterator> BvApDocManager::newBvApDocumentIterator() const {
  return std::make_unique<BvApDocumentIterator>(documents());
}

BvApDocument* BvApDocManager::findDocument(const wchar_t* fileName) const {
  // New drawings have an empty file name, so they cannot be found by name.
  if (fileName == nullptr || *fileName == L'\0')
    return nullptr;
  // Stored names went through the same function, so the two can be compared as plain text.
  const BvString wanted = bvad_documents::absoluteFileName(fileName);
  for (const auto& document : impl_->documents) {
    if (document->impl().fileName == wanted)
      return document.get();
  }
  return nullptr;
}

BvApDocument* BvApDocManager::document(const BvDbDatabase* database) const {
  if (database == nullptr)
    return nullptr;
  for (const auto& document : impl_->documents) {
    if (document->database() == database)
      return document.get();
  }
  return nullptr;
}

Bvad::ErrorStatus BvApDocManager::lockDocument(BvApDocument* document, BvAp::DocLockMode mode,
                                               const wchar_t*, const wchar_t*, bool) {
  if (!impl_->isOpen(document))
    return Bvad::eInvalidInput;
  if (mode != BvAp::kRead && mode != BvAp::kWrite && mode != BvAp::kExclusiveWrite)
    return Bvad::eInvalidInput;
  std::vector<BvAp::DocLockMode>& locks = document->impl().locks;
  // An exclusive lock needs an empty list and, once held, refuses further locks. With [kRead]
  // held, kWrite is granted and gives [kRead, kWrite], but kExclusiveWrite gets eLockViolation;
  // with [kExclusiveWrite] held, even kRead is refused.
  if ((mode == BvAp::kExclusiveWrite && !locks.empty()) ||
      document->lockMode() == BvAp::kExclusiveWrite)
    return Bvad::eLockViolation;
  locks.push_back(mode);
  return Bvad::eOk;
}

Bvad::ErrorStatus BvApDocManager::unlockDocument(BvApDocument* document) {
  if (!impl_->isOpen(document))
    return Bvad::eInvalidInput;
  std::vector<BvAp::DocLockMode>& locks = document->impl().locks;
  if (locks.empty())
    return Bvad::eNotApplicable;
  // Takes off the last lock whatever its mode, so nested users must unlock in reverse order.
  // Unlocking [kRead, kWrite] leaves [kRead], and writes are refused from then on.
  locks.pop_back();
  return Bvad::eOk;
}

void BvApDocManager::addReactor(BvApDocManagerReactor* reactor) {
  std::vector<BvApDocManagerReactor*>& reactors = impl_->reactors;
  if (reactor != nullptr && std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
    reactors.push_back(reactor);
}

// Must be called before the reactor is destroyed, since the list holds plain pointers. Removing
// one that was not added does nothing.
void BvApDocManager::removeReactor(BvApDocManagerReactor* reactor) {
  std::erase(impl_->reactors, reactor);
}

Bvad::ErrorStatus BvApDocManager::addSSgetFilterInputContextReactor(BvApDocument* document,
                                                                    BvEdSSGetFilter* filter) {
  if (!impl_->isOpen(document) || filter == nullptr)
    return Bvad::eInvalidInput;
  std::vector<BvEdSSGetFilter*>& filters = document->impl().selectionFilters;
  // A repeat is reported here, while addReactor passes over it silently.
  if (std::find(filters.begin(), filters.end(), filter) != filters.end())
    return Bvad::eDuplicateKey;
  filters.push_back(filter);
  return Bvad::eOk;
}

Bvad::ErrorStatus BvApDocManager::removeSSgetFilterInputContextReactor(BvApDocument* document,
                                                                       BvEdSSGetFilter* filter) {
  if (!impl_->isOpen(document) || filter == nullptr)
    return Bvad::eInvalidInput;
  return std::erase(document->impl().selectionFilters, filter) > 0 ? Bvad::eOk : Bvad::eKeyNotFound;
}

bool BvApDocManager::hasSSgetFilterInputContextReactor(const BvApDocument* document,
                                                       const BvEdSSGetFilter* filter) const {
  if (!impl_->isOpen(document))
    return false;
  const std::vector<BvEdSSGetFilter*>& filters = document->impl().selectionFilters;
  return std::find(filters.begin(), filters.end(), filter) != filters.end();
}

// The manager is made on the first call, so globals in other files can ask for it whatever order
// they are set up in.
BvApDocManager* bvDocManagerPtr() {
  static BvApDocManager* const manager = [] {
    // Documents still open at exit are destroyed with the manager; the database's object
    // registry must outlive them, so it is made first (and is therefore destroyed later).
    (void)bvdbOpenObjectCount();
    static BvApDocManager instance;
    return &instance;
  }();
  return manager;
}

// BvApDocument: one open drawing: its database, file name and locks.
#pragma once

#include <bvad/BvRxObject.h>
#include <bvad/BvString.h>

#include <memory>

class BvDbDatabase;

namespace BvAp {
// How a document is locked. Locks nest: each lock is released by one unlock.
enum DocLockMode {
  kNone = 0x0,
  kRead = 0x10,
  kWrite = 0x4,
  kExclusiveWrite = 0x20,
};
}  // namespace BvAp

// Made and destroyed by the document manager only.
class BvApDocument : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvApDocument);

public:
  ~BvApDocument() override;

  // The document's drawing; it lives as long as the document.
  BvDbDatabase* database() const;
  // The file the drawing was opened from or last saved to; empty for a new drawing.
  const wchar_t* fileName() const;
  // Opened read-only: it cannot be saved under its own name.
  bool isReadOnly() const;

  // The user answered No to saving the drawing's changes before it closes: what a module keeps
  // apart from the drawing file (such as notes in their own data file) is not saved when it
  // closes either. The mark lasts until the document is next saved.
  void discardChanges();
  [[nodiscard]] bool changesDiscarded() const;

  // The strongest lock held, and how many locks are held.
  BvAp::DocLockMode lockMode() const;
  int lockCount() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

private:
  friend class BvApDocManager;
  explicit BvApDocument(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

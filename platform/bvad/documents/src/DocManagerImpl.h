// The inside of the document manager, shared by its files.
#pragma once

#include <bvad/BvApDocManager.h>

#include <functional>
#include <memory>
#include <vector>

struct BvApDocManager::Impl {
  std::vector<std::unique_ptr<BvApDocument>> documents;
  BvApDocument* current = nullptr;
  std::vector<BvApDocManagerReactor*> reactors;

  void notifyReactors(const std::function<void(BvApDocManagerReactor&)>& notification);
  bool isOpen(const BvApDocument* document) const;
};

namespace bvad_documents {

// The absolute, normalised form of a file name.
BvString absoluteFileName(const wchar_t* fileName);

}  // namespace bvad_documents

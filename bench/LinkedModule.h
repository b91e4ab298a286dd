// Messages to the module when a benchmark links it in instead of having the host load it.
#pragma once

#include "LockedDocument.h"

#include <frame/ModuleEntryPoint.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvRxDynamicLinker.h>

// A drawing message (3 or 4) to the module, sent under the document's write lock as the host
// sends it.
inline int SendDrawingMessage(BvApDocument* document, int message, void* appId) {
  const LockedDocument lock(document);
  return ModuleEntryPoint(message, appId);
}

// The module plugged into one drawing as the host plugs in a loaded module: message 1 before
// the drawing is made (so the module's document reactor sees it made), then 3 for it; the
// destructor sends 4, closes the drawing and sends the unload message.
class LinkedModuleDrawing {
public:
  // makeDocument makes the drawing (a new one, or an opened file) into its argument.
  template <typename MakeDocument>
  explicit LinkedModuleDrawing(MakeDocument makeDocument) {
    ok_ = ModuleEntryPoint(BvRx::kInitAppMsg, &appId_) == 0 &&
          makeDocument(document_) == Bvad::eOk &&
          SendDrawingMessage(document_, BvRx::kLoadDwgMsg, &appId_) == 0;
  }
  ~LinkedModuleDrawing() {
    if (document_ != nullptr) {
      (void)SendDrawingMessage(document_, BvRx::kUnloadDwgMsg, &appId_);
      bvDocManagerPtr()->closeDocument(document_);
    }
    (void)ModuleEntryPoint(BvRx::kUnloadAppMsg, &appId_);
  }
  LinkedModuleDrawing(const LinkedModuleDrawing&) = delete;
  LinkedModuleDrawing& operator=(const LinkedModuleDrawing&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] BvApDocument* document() const { return document_; }

private:
  static inline int appId_ = 0;
  BvApDocument* document_ = nullptr;
  bool ok_ = false;
};

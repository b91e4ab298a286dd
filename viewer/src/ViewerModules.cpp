// Module start-up and shut-down of the viewer.
#include "ViewerModules.h"

#include "ReviewExchangeLibrary.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <filesystem>

namespace {
// The note classes first: the annotation module links against them.
constexpr const char* kStandardModules[] = {"QXNoteObject.qrx", "QXNoteKernel.qrx"};

// A failed load is reported and swallowed here, so neither loop in loadViewerModules has a result
// to check.
void loadModule(const std::string& path) {
  std::string error;
  if (!bvrxDynamicLinker()->loadModule(path, error))
    bvTranscriptLine(error);
}
}  // namespace

void loadViewerModules(const std::string& moduleDir, const std::vector<std::string>& extraModules) {
  for (const char* module : kStandardModules)
    loadModule((std::filesystem::path(moduleDir) / module).string());
  // Extra modules go to the linker with the path as given; moduleDir is not put in front of them.
  for (const std::string& module : extraModules)
    loadModule(module);
}

void closeDocumentsAndUnloadModules() {
  BvApDocManager* documents = bvDocManagerPtr();
  while (documents->documentCount() > 0) {
    BvApDocument* document = documents->curDocument() != nullptr ? documents->curDocument()
                                                                 : documents->documents().back();
    if (const Bvad::ErrorStatus status = documents->closeDocument(document); status != Bvad::eOk) {
      bvTranscriptLine(std::string("cannot close every drawing before the modules are unloaded: ") +
                       Bvad::errorStatusName(status));
      break;
    }
  }
  // The exchange library holds the note module; it goes first.
  closeReviewExchange();
  bvrxDynamicLinker()->unloadAll();
}

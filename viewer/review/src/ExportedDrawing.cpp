// The drawing's file name as the export records it.
#include "ExportedDrawing.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvApDocument.h>
#include <bvad/BvUtf8.h>

#include <filesystem>

std::string exportedDrawingName(BvDbDatabase& database) {
  const BvApDocument* document = bvDocManagerPtr()->document(&database);
  if (document == nullptr || document->fileName() == nullptr)
    return {};
  // Through UTF-8: a path made of a wide string converts by the C locale, which has no Hangul.
  return std::filesystem::path(bvToUtf8(document->fileName())).filename().string();
}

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
  return bvToUtf8(std::filesystem::path(document->fileName()).filename().wstring());
}

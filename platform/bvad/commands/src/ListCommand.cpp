// LIST: one block of lines per object: its class, handle and layer, then what it files of its
// own (the properties a drawing dump shows).
#include "HostCommands.h"

#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvUtf8.h>

#include <json/writer.h>

#include <string>

namespace bvad_commands {

namespace {

void listEntity(const BvDbEntity& entity) {
  bvutPrintf(L"\n%ls  Handle = %ls  Layer = %ls", entity.isA()->name(),
             entity.handle().toString().c_str(), entity.layer().c_str());
  Json::Value all;
  Json::Value common;
  BvDbDwgFiler allFiler(all, BvDbDwgFiler::displayMapping());
  BvDbDwgFiler commonFiler(common, BvDbDwgFiler::displayMapping());
  if (entity.dwgOutFields(allFiler) != Bvad::eOk ||
      entity.BvDbEntity::dwgOutFields(commonFiler) != Bvad::eOk)
    return;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["precision"] = 12;
  for (const std::string& member : all.getMemberNames()) {
    if (common.isMember(member))
      continue;
    bvutPrintf(L"\n    %ls: %ls", bvFromUtf8(member).c_str(),
               bvFromUtf8(Json::writeString(builder, all[member])).c_str());
  }
}

}  // namespace

void listCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  for (const BvDbObjectId& id : ids) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
    if (entity)
      listEntity(*entity);
  }
}

}  // namespace bvad_commands

// Dumps a drawing through the generic interfaces every object offers: its class, its table
// and, for an entity's own properties, its filing. No entity class is known here by its header.
#include "DrawingDump.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include <json/writer.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Filed member names of the host's own entities that differ from their property names: a block
// reference files the block it shows as "block", which in a dump is the block that owns it.
struct RenamedMember {
  // Compared with the entity's exact class name, so classes derived from it are not renamed.
  const wchar_t* className;
  const char* filedName;
  const char* propertyName;
};
constexpr RenamedMember kRenamedMembers[] = {
    {L"BvDbBlockReference", "block", "name"},
};

// Class names arrive as plain pointers; a null one becomes an empty string.
std::string utf8(const wchar_t* text) { return bvToUtf8(text != nullptr ? text : L""); }

std::string handleText(const BvDbObject& object) { return bvToUtf8(object.handle().toString()); }

std::string layoutName(BvDbObjectId layoutId) {
  BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
  // A layout that cannot be opened gives an empty name instead of stopping the dump.
  return layout ? bvToUtf8(layout->getName()) : std::string();
}

// Collects the dump, one JSON object per string. The order of add() calls is the order of the
// result, while members within an object come out sorted by name, whatever order they were set in.
class DumpWriter {
public:
  DumpWriter() {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer put the whole object on one line.
    builder["indentation"] = "";
    // Twelve significant digits hide rounding noise: 0.30000000000000004 is written as 0.3.
    builder["precision"] = 12;
    writer_.reset(builder.newStreamWriter());
  }

  void add(const Json::Value& line) {
    std::ostringstream out;
    writer_->write(line, &out);
    lines_.push_back(out.str());
  }
  // Moves the collected lines out, so it is to be called once, after the last add().
  std::vector<std::string> lines() { return std::move(lines_); }

private:
  std::unique_ptr<Json::StreamWriter> writer_;
  std::vector<std::string> lines_;
};

Json::Value recordLine(const BvDbSymbolTableRecord& record, const char* table) {
  Json::Value line;
  line["handle"] = handleText(record);
  line["class"] = utf8(record.isA()->name());
  line["table"] = table;
  line["name"] = bvToUtf8(record.getName());
  return line;
}

void addTextStyleMembers(const BvDbTextStyleTableRecord& style, Json::Value& line) {
  BvString face;
  // These starting values are what the dump shows for anything that font() leaves unset, since its
  // status is ignored.
  bool bold = false;
  bool italic = false;
  int charset = 0;
  int pitch = 0;
  int family = 0;
  static_cast<void>(style.font(face, bold, italic, charset, pitch, family));
  line["fontFace"] = bvToUtf8(face);
  line["bold"] = bold;
  line["italic"] = italic;
  line["charset"] = charset;
  line["pitch"] = pitch;
  line["family"] = family;
  line["fileName"] = bvToUtf8(style.fileName());
  line["bigFontFileName"] = bvToUtf8(style.bigFontFileName());
  line["widthFactor"] = style.widthFactor();
}

// The casts tell the record types apart, since a cast to another type gives null. A linetype
// record matches none of them and keeps just the members from recordLine().
void addRecordMembers(const BvDbSymbolTableRecord& record, Json::Value& line) {
  if (const auto* layer = BvDbLayerTableRecord::cast(&record))
    line["locked"] = layer->isLocked();
  else if (const auto* style = BvDbTextStyleTableRecord::cast(&record))
    addTextStyleMembers(*style, line);
  else if (const auto* block = BvDbBlockTableRecord::cast(&record))
    line["layout"] =
        block->isLayout() ? Json::Value(layoutName(block->getLayoutId())) : Json::Value();
}

void dumpTable(BvDbObjectId tableId, const char* table, DumpWriter& writer) {
  BvDbObjectPointer<BvDbSymbolTable> symbolTable(tableId, BvDb::kForRead);
  // A table that cannot be opened adds no lines, and the dump goes on with the next one.
  if (!symbolTable)
    return;
  for (const BvDbObjectId recordId : symbolTable->recordIds()) {
    BvDbObjectPointer<BvDbSymbolTableRecord> record(recordId, BvDb::kForRead);
    if (!record)
      continue;  // erased
    Json::Value line = recordLine(*record, table);
    addRecordMembers(*record, line);
    writer.add(line);
  }
}

// The members an entity files beyond those every entity files, renamed where needed.
void addOwnProperties(const BvDbEntity& entity, Json::Value& line) {
  Json::Value all;
  Json::Value common;
  // Both filers use the same mapping; otherwise the member names could not be compared below.
  BvDbDwgFiler allFiler(all, BvDbDwgFiler::displayMapping());
  BvDbDwgFiler commonFiler(common, BvDbDwgFiler::displayMapping());
  // The first call is virtual and files everything the entity's class writes. The second names
  // BvDbEntity explicitly, so it files only the common part. If either fails, the line keeps the
  // members it already has.
  if (entity.dwgOutFields(allFiler) != Bvad::eOk ||
      entity.BvDbEntity::dwgOutFields(commonFiler) != Bvad::eOk)
    return;
  const std::wstring_view className = entity.isA()->name();
  for (const std::string& member : all.getMemberNames()) {
    // If all holds "layer", "center" and "radius" and common holds "layer", only the last two are
    // added.
    if (common.isMember(member))
      continue;
    std::string name = member;
    for (const RenamedMember& renamed : kRenamedMembers)
      if (className == renamed.className && member == renamed.filedName)
        name = renamed.propertyName;
    // A member of the same name already on the line would be overwritten. This is why a block
    // reference's "block" becomes "name": the line's "block" must keep naming the owner.
    line[name] = all[member];
  }
}

void dumpEntities(const BvDbBlockTableRecord& block, DumpWriter& writer) {
  // The block's name and layout are the same for all its entities, so they are looked up once
  // before the loop.
  const std::string blockName = bvToUtf8(block.getName());
  const Json::Value layout =
      block.isLayout() ? Json::Value(layoutName(block.getLayoutId())) : Json::Value();
  for (const BvDbObjectId entityId : block.entityIds()) {
    BvDbObjectPointer<BvDbEntity> entity(entityId, BvDb::kForRead);
    if (!entity)
      continue;  // erased
    Json::Value line;
    line["handle"] = handleText(*entity);
    line["class"] = utf8(entity->isA()->name());
    line["block"] = blockName;
    line["layout"] = layout;
    line["visible"] = entity->visibility() == BvDb::kVisible;
    line["layer"] = bvToUtf8(entity->layer());
    line["color"] = entity->colorIndex();
    line["linetype"] = bvToUtf8(entity->linetype());
    // Comes after the general members, whose names an entity's own properties must not reuse
    // unless they are renamed.
    addOwnProperties(*entity, line);
    writer.add(line);
  }
}

// Walks every block in the table, so entities inside block definitions are dumped as well as those
// of the layouts.
void dumpAllEntities(BvDbDatabase& database, DumpWriter& writer) {
  BvDbObjectPointer<BvDbBlockTable> blocks(database.blockTableId(), BvDb::kForRead);
  if (!blocks)
    return;
  for (const BvDbObjectId blockId : blocks->recordIds()) {
    BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForRead);
    if (block)
      dumpEntities(*block, writer);
  }
}

}  // namespace

std::vector<std::string> drawingDump(BvDbDatabase& database) {
  DumpWriter writer;
  // The tables come first and the entities last, so the blocks, layers and linetypes that entities
  // name stand earlier in the dump.
  dumpTable(database.blockTableId(), "block", writer);
  dumpTable(database.layerTableId(), "layer", writer);
  dumpTable(database.linetypeTableId(), "linetype", writer);
  dumpTable(database.textStyleTableId(), "textstyle", writer);
  dumpAllEntities(database, writer);
  return writer.lines();
}

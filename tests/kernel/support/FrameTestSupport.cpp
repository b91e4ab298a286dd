// Helpers of the frame tests.
#include "FrameTestSupport.h"

#include "FixtureDocumentLock.h"

#include <drawing/NoteEnvironment.h>
#include <drawing/NoteResourceNames.h>
#include <frame/ModuleEntryPoint.h>

#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Builds drawings for the frame tests and reads the note resources back from them. One fixture
// owns a bare database and makes it the working one; the other plugs the module into the host and
// lets it prepare a document opened there. Both count the objects still open before they release
// the drawing, so a helper that opens an object must also close it. Helpers that change a drawing
// hold a document lock while they do so.
void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps line ends as given, and an existing file is replaced.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  ASSERT_TRUE(file.good()) << path;
}

TextStyleFont ReadNoteTextStyle(BvDbDatabase& database) {
  TextStyleFont font;
  BvDbObjectPointer<BvDbTextStyleTable> table(database.textStyleTableId(), BvDb::kForRead);
  EXPECT_TRUE(table);
  // On an early return the caller gets the initial values of TextStyleFont, such as -1 for the
  // charset.
  if (!table)
    return font;
  BvDbObjectId styleId;
  EXPECT_EQ(table->getAt(kNoteTextStyleName, styleId), Bvad::eOk) << "no note text style";
  BvDbObjectPointer<BvDbTextStyleTableRecord> style(styleId, BvDb::kForRead);
  // A failed lookup leaves styleId without a record, so this check also covers a missing style.
  if (!style)
    return font;
  EXPECT_EQ(
      style->font(font.typeface, font.bold, font.italic, font.charset, font.pitch, font.family),
      Bvad::eOk);
  font.fileName = style->fileName();
  font.bigFontFileName = style->bigFontFileName();
  font.widthFactor = style->widthFactor();
  return font;
}

BvDbObjectId FindNoteLayer(BvDbDatabase& database) {
  BvDbObjectPointer<BvDbLayerTable> table(database.layerTableId(), BvDb::kForRead);
  BvDbObjectId layerId;
  if (!table || table->getAt(kNoteLayerName, layerId) != Bvad::eOk)
    return BvDbObjectId::kNull;
  return layerId;
}

bool IsLayerLocked(BvDbObjectId layerId) {
  BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForRead);
  EXPECT_TRUE(layer);
  // A layer that cannot be opened fails the test and counts as unlocked.
  return layer && layer->isLocked();
}

void SetLayerLocked(BvDbObjectId layerId, bool locked) {
  // Declared before the layer pointer, the lock is destroyed after it, so the record is closed
  // while the document is still locked.
  const FixtureDocumentLock lock(layerId.database());
  BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForWrite);
  ASSERT_TRUE(layer);
  layer->setIsLocked(locked);
}

void WorkingDrawingTest::SetUp() {
  // The watches start before the database exists and end after it is gone, so errors from creating
  // and destroying it are noticed too.
  programmingErrors_.emplace();
  messageBoxes_.emplace();
  database_ = std::make_unique<BvDbDatabase>();
  bvdbHostApplicationServices()->setWorkingDatabase(database_.get());
}

void WorkingDrawingTest::TearDown() {
  // The count must come before the database is destroyed; the report then tells which objects a
  // failing test left open.
  std::ostringstream report;
  bvdbReportOpenObjects(report);
  EXPECT_EQ(bvdbOpenObjectCount(), 0u) << report.str();
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
  database_.reset();
  messageBoxes_.reset();
  programmingErrors_.reset();
}

void WorkingDrawingTest::OpenDrawing(const std::filesystem::path& path) {
  // The file is read into a second database, so a failed read leaves the working drawing as it
  // was.
  auto reopened = std::make_unique<BvDbDatabase>(false);
  BvString error;
  ASSERT_EQ(reopened->readDwgFile(path.wstring().c_str(), &error), Bvad::eOk)
      << std::string(error.begin(), error.end());
  database_ = std::move(reopened);
  // The assignment above destroyed the previous database, so the host has to be pointed at the new
  // one.
  bvdbHostApplicationServices()->setWorkingDatabase(database_.get());
}

BvDbObjectId AppendEntity(BvDbObjectId blockId, BvDbEntity* entity) {
  const FixtureDocumentLock lock(blockId.database());
  BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForWrite);
  EXPECT_TRUE(block) << Bvad::errorStatusName(block.openStatus());
  BvDbObjectId entityId;
  // Until the append succeeds the entity belongs to nobody else and is deleted here; afterwards
  // the database owns it and it may just be closed.
  if (!block || block->appendBvDbEntity(entityId, entity) != Bvad::eOk) {
    ADD_FAILURE() << "the entity could not be appended";
    delete entity;
    return BvDbObjectId::kNull;
  }
  // An appended entity is still open; left so, it would be counted as an open object in TearDown.
  entity->close();
  return entityId;
}

BvDbObjectId AddNamedBlock(BvDbDatabase& database, const wchar_t* name) {
  const FixtureDocumentLock lock(&database);
  BvDbObjectPointer<BvDbBlockTable> table(database.blockTableId(), BvDb::kForWrite);
  auto* block = new BvDbBlockTableRecord();
  // The record gets its name before it is added, since the table files its records by name.
  block->setName(name);
  BvDbObjectId blockId;
  if (!table || table->add(blockId, block) != Bvad::eOk) {
    ADD_FAILURE() << "the block could not be added";
    // As in AppendEntity, a record the table did not take is still the caller's to delete.
    delete block;
    return BvDbObjectId::kNull;
  }
  block->close();
  return blockId;
}

BvDbObjectId PaperSpaceOf(BvDbDatabase& database) {
  const BvDbObjectId layoutId =
      bvdbHostApplicationServices()->layoutManager()->findLayoutNamed(L"Layout1", &database);
  BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
  EXPECT_TRUE(layout);
  return layout ? layout->getBlockTableRecordId() : BvDbObjectId::kNull;
}

BvDbObjectId ModelSpaceOf(BvDbDatabase& database) {
  BvDbObjectPointer<BvDbBlockTable> table(database.blockTableId(), BvDb::kForRead);
  BvDbObjectId modelSpaceId;
  EXPECT_EQ(table->getAt(kBvDbModelSpace, modelSpaceId), Bvad::eOk);
  return modelSpaceId;
}

void PrepareNoteEnvironmentQuietly() {
  // The capture lasts until the function returns and so covers all that the preparation prints.
  const BvTranscriptCapture quiet;
  InitNoteEnvironment();
}

void* ModuleDocumentTest::appId() { return bvrxDynamicLinker()->appIdOf(kModuleName); }

void ModuleDocumentTest::plugInModule() {
  std::string error;
  ASSERT_TRUE(bvrxDynamicLinker()->addLinkedModule(kModuleName, &ModuleEntryPoint, error)) << error;
}

void ModuleDocumentTest::SetUp() {
  // The watches are set before the module is plugged in, so its start is observed as well.
  programmingErrors_.emplace();
  messageBoxes_.emplace();
  plugInModule();
  const BvTranscriptCapture quiet;  // the module prepares the new drawing
  ASSERT_EQ(bvDocManagerPtr()->newDocument(nullptr, &document_), Bvad::eOk);
  ASSERT_NE(document_, nullptr);
}

void ModuleDocumentTest::TearDown() {
  std::ostringstream report;
  bvdbReportOpenObjects(report);
  // Open objects are counted while the document still exists, before closing it could hide them.
  EXPECT_EQ(bvdbOpenObjectCount(), 0u) << report.str();
  {
    const BvTranscriptCapture quiet;
    // A test may have opened further documents, so closing goes on until the host has no current
    // one.
    while (BvApDocument* document = bvDocManagerPtr()->curDocument())
      (void)bvDocManagerPtr()->closeDocument(document);
  }
  // A test that unloaded the module itself leaves a null id, and there is nothing more to unload.
  if (void* module = appId(); module != nullptr) {
    EXPECT_TRUE(bvrxDynamicLinker()->unloadModule(module));
  }
  // The watches go last, so that closing the documents and unloading the module are still
  // observed.
  messageBoxes_.reset();
  programmingErrors_.reset();
}

// Helpers of the frame tests: temporary folders, a working drawing that must end with nothing
// open, and reading the note resources back.
#pragma once

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvString.h>

#include "MessageAnswers.h"
#include "ProgrammingErrorWatch.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

void WriteTextFile(const std::filesystem::path& path, const std::string& text);

// The font settings of a text style record.
struct TextStyleFont {
  BvString typeface;
  bool bold = true;
  bool italic = true;
  int charset = -1;
  int pitch = -1;
  int family = -1;
  BvString fileName;
  BvString bigFontFileName;
  double widthFactor = 0.0;
};

// The note text style of database, read back; fails the test when it is missing.
TextStyleFont ReadNoteTextStyle(BvDbDatabase& database);
// The id of the note layer of database, or the null id.
BvDbObjectId FindNoteLayer(BvDbDatabase& database);
bool IsLayerLocked(BvDbObjectId layerId);
void SetLayerLocked(BvDbObjectId layerId, bool locked);

// A new drawing as the host's working database; every test ends with no object open.
class WorkingDrawingTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the working drawing with the drawing file at path.
  void OpenDrawing(const std::filesystem::path& path);
  BvDbDatabase& database() { return *database_; }

  std::unique_ptr<BvDbDatabase> database_;
  std::optional<ProgrammingErrorWatch> programmingErrors_;
  std::optional<UnexpectedMessageBoxes> messageBoxes_;
};

// Appends entity (new, on the heap) to the block, closes it and answers its id.
BvDbObjectId AppendEntity(BvDbObjectId blockId, BvDbEntity* entity);
// A new named block of database.
BvDbObjectId AddNamedBlock(BvDbDatabase& database, const wchar_t* name);
// The paper-space block of the layout "Layout1".
BvDbObjectId PaperSpaceOf(BvDbDatabase& database);
BvDbObjectId ModelSpaceOf(BvDbDatabase& database);
// Prepares the note environment of the working drawing without printing.
void PrepareNoteEnvironmentQuietly();

// The module's code plugged into the host's dynamic linker as a module of its own (message 1)
// and a new document opened through the host (message 3); at the end the document is closed
// (message 4) and the module unloaded (message 2). Nothing may be left open, and every
// programming error the host reports, and every message box the test does not answer itself,
// fails the test.
class ModuleDocumentTest : public ::testing::Test {
protected:
  static constexpr const char* kModuleName = "QXNoteKernel.qrx";

  void SetUp() override;
  void TearDown() override;

  // The id the host knows the module by, null while it is not plugged in.
  static void* appId();
  // Plugs the module in again after a test unloaded it.
  static void plugInModule();
  BvDbDatabase& database() { return *document_->database(); }

  std::optional<ProgrammingErrorWatch> programmingErrors_;
  std::optional<UnexpectedMessageBoxes> messageBoxes_;
  BvApDocument* document_ = nullptr;
};

// Preparing the note environment of the working drawing, and the note text style on demand.
#include <frame/NoteEnvironment.h>

#include "FrameTexts.h"
#include "NoteTextStyle.h"

#include <frame/NoteResourceNames.h>
#include <host/IniFile.h>
#include <host/ModuleFile.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLinetypeFile.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvEdPrintf.h>

#include <memory>

namespace {

constexpr const wchar_t* kIniFileName = L"bvad.ini";
constexpr const wchar_t* kIniFontSection = L"DEFAULTFONTNAMES";
constexpr const wchar_t* kIniFontKey = L"ttfName";

BvDbDatabase* workingDatabase() { return bvdbHostApplicationServices()->workingDatabase(); }

void loadNoteLinetypes(BvDbDatabase& database) {
  for (const wchar_t* linetype : kNoteLinetypeNames) {
    // A drawing that has the linetype already goes on without a message.
    [[maybe_unused]] const Bvad::ErrorStatus loaded = bvdbLoadLineTypeFile(linetype, kNoteLinetypeFile, &database);
  }
}

// A drawing without the style gets it by the creation rules; one that has it gets its font set
// again by the adjustment rules. As this runs at each drawing load, a font the user gave this
// style by hand does not last.
void prepareNoteTextStyle(BvDbDatabase& database) {
  // Open for write even when the style exists already, because AddNoteTextStyle() adds through
  // this same open table.
  BvDbObjectPointer<BvDbTextStyleTable> table(database.textStyleTableId(), BvDb::kForWrite);
  if (!table) {
    bvutPrintf(L"%ls", frame_texts::kTextStyleTableNotOpened);
    return;
  }
  BvDbObjectId styleId;
  if (table->getAt(kNoteTextStyleName, styleId) != Bvad::eOk) {
    [[maybe_unused]] const BvDbObjectId added = AddNoteTextStyle(*table);
    return;
  }
  bvutPrintf(L"%ls", frame_texts::kAdjustingTextStyle);
  // A style that cannot be opened keeps its font.
  if (BvDbObjectPointer<BvDbTextStyleTableRecord> style(styleId, BvDb::kForWrite); style)
    SetAdjustmentFont(*style);
}

void prepareNoteLayer(BvDbDatabase& database) {
  BvDbObjectPointer<BvDbLayerTable> table(database.layerTableId(), BvDb::kForWrite);
  if (!table) {
    bvutPrintf(L"%ls", frame_texts::kLayerTableNotOpened);
    return;
  }
  bvutPrintf(L"%ls", frame_texts::kCreatingLayer);
  if (table->has(kNoteLayerName))
    return;
  // The unique_ptr owns the record until the table accepts it. From then on the record belongs to
  // the database, so it is released and closed, not deleted; if add() fails, the pointer deletes
  // it.
  auto layer = std::make_unique<BvDbLayerTableRecord>();
  layer->setName(kNoteLayerName);
  if (table->add(layer.get()) == Bvad::eOk)
    layer.release()->close();
}

}  // namespace

// Without a working database nothing is done or printed. The three steps do not depend on each
// other: one that cannot open its table says so and returns, and the next still runs.
void InitNoteEnvironment() {
  BvDbDatabase* database = workingDatabase();
  if (database == nullptr)
    return;
  bvutPrintf(L"%ls", frame_texts::kInitialisingEnvironment);
  loadNoteLinetypes(*database);
  prepareNoteTextStyle(*database);
  prepareNoteLayer(*database);
  bvutPrintf(L"%ls", frame_texts::kEnvironmentReady);
}

// Finds the style or creates it, but unlike prepareNoteTextStyle() leaves the font of an existing
// one alone. The null ID comes back when there is no database, the table cannot be opened or the
// creation fails, so callers have to test for it.
BvDbObjectId GetNoteTextStyle() {
  BvDbDatabase* database = workingDatabase();
  if (database == nullptr)
    return BvDbObjectId::kNull;
  BvDbObjectPointer<BvDbTextStyleTable> table(database->textStyleTableId(), BvDb::kForWrite);
  if (!table)
    return BvDbObjectId::kNull;
  if (BvDbObjectId styleId; table->getAt(kNoteTextStyleName, styleId) == Bvad::eOk)
    return styleId;
  return AddNoteTextStyle(*table);
}

BvString GetIniTrueTypeFontName() {
  const std::filesystem::path moduleFile = ModuleFilePath();
  if (moduleFile.empty())
    return {};
  return ReadIniString(moduleFile.parent_path() / kIniFileName, kIniFontSection, kIniFontKey);
}

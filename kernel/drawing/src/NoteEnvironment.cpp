// Preparing the note environment of the working drawing, and the note text style on demand.
#include <drawing/NoteEnvironment.h>

#include "Texts.h"

#include "NoteTextStyle.h"
#include <drawing/AppendNewObject.h>
#include <drawing/WorkingDatabase.h>

#include <drawing/NoteResourceNames.h>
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

// Prepares linetypes, text style and layer in the working drawing, and also answers the text
// style's id on demand. Both routes look the style up by its fixed name and leave its creation to
// AddNoteTextStyle, which in turn chooses a font and may come back here for the face named in the
// ini file. Each preparing step opens the table it needs and reports for itself.
constexpr const wchar_t* kIniFileName = L"bvad.ini";
constexpr const wchar_t* kIniFontSection = L"DEFAULTFONTNAMES";
constexpr const wchar_t* kIniFontKey = L"ttfName";

void loadNoteLinetypes(BvDbDatabase& database) {
  // The status is dropped for each linetype, so one that fails to load does not keep the next from
  // being tried.
  for (const wchar_t* linetype : kNoteLinetypeNames) {
    // A drawing that has the linetype already goes on without a message.
    [[maybe_unused]] const Bvad::ErrorStatus loaded =
        bvdbLoadLineTypeFile(linetype, kNoteLinetypeFile, &database);
  }
}

void prepareNoteTextStyle(BvDbDatabase& database) {
  BvDbObjectPointer<BvDbTextStyleTable> table(database.textStyleTableId(), BvDb::kForWrite);
  if (!table) {
    bvutPrintf(L"%ls", drawing_texts::kTextStyleTableNotOpened);
    return;
  }
  BvDbObjectId styleId;
  if (table->getAt(kNoteTextStyleName, styleId) != Bvad::eOk) {
    // The id is not needed here, and AddNoteTextStyle prints its own message on failure.
    [[maybe_unused]] const BvDbObjectId added = AddNoteTextStyle(*table);
    return;
  }
  bvutPrintf(L"%ls", drawing_texts::kAdjustingTextStyle);
  // A style that cannot be opened keeps its font.
  if (BvDbObjectPointer<BvDbTextStyleTableRecord> style(styleId, BvDb::kForWrite); style)
    SetAdjustmentFont(*style);
}

void prepareNoteLayer(BvDbDatabase& database) {
  BvDbObjectPointer<BvDbLayerTable> table(database.layerTableId(), BvDb::kForWrite);
  if (!table) {
    bvutPrintf(L"%ls", drawing_texts::kLayerTableNotOpened);
    return;
  }
  bvutPrintf(L"%ls", drawing_texts::kCreatingLayer);
  if (table->has(kNoteLayerName))
    return;
  // The record belongs to this pointer until the table has accepted it; if the add fails, it is
  // deleted on return.
  auto layer = std::make_unique<BvDbLayerTableRecord>();
  layer->setName(kNoteLayerName);
  (void)AppendNewObject(layer, [&](BvDbLayerTableRecord* record) { return table->add(record); });
}

}  // namespace

void InitNoteEnvironment() {
  BvDbDatabase* database = WorkingDatabase();
  if (database == nullptr)
    return;
  bvutPrintf(L"%ls", drawing_texts::kInitialisingEnvironment);
  // The steps return nothing and handle their own failures, so a text style table that cannot be
  // opened does not keep the layer from being prepared.
  loadNoteLinetypes(*database);
  prepareNoteTextStyle(*database);
  prepareNoteLayer(*database);
  bvutPrintf(L"%ls", drawing_texts::kEnvironmentReady);
}

BvDbObjectId GetNoteTextStyle() {
  BvDbDatabase* database = WorkingDatabase();
  if (database == nullptr)
    return BvDbObjectId::kNull;
  // Opened for write even for a plain lookup, because a missing style is added through this same
  // open table. An existing style is returned with its font untouched, unlike in
  // prepareNoteTextStyle.
  BvDbObjectPointer<BvDbTextStyleTable> table(database->textStyleTableId(), BvDb::kForWrite);
  if (!table)
    return BvDbObjectId::kNull;
  if (BvDbObjectId styleId; table->getAt(kNoteTextStyleName, styleId) == Bvad::eOk)
    return styleId;
  return AddNoteTextStyle(*table);
}

BvString GetIniTrueTypeFontName() {
  const std::filesystem::path moduleFile = ModuleFilePath();
  // Without this check the parent path would be empty too, and the bare relative name "bvad.ini"
  // would be looked up instead of the file beside the module.
  if (moduleFile.empty())
    return {};
  return ReadIniString(moduleFile.parent_path() / kIniFileName, kIniFontSection, kIniFontKey);
}

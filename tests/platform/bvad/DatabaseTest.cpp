// A new drawing, look-ups, iteration, ids and handles, layouts, reactors and clones.
#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbLinetypeFile.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbText.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include "BvadTestSupport.h"

#include <memory>
#include <set>
#include <unordered_set>

namespace {

// The names of the table's records that iteration gives, in order.
std::vector<BvString> recordNames(BvDbObjectId tableId) {
  // Opened as the base table class, so one helper serves the block, layer, linetype and text style
  // tables. Each smart pointer closes its object when it goes out of scope, which the open-object
  // count in TearDown depends on.
  BvDbObjectPointer<BvDbSymbolTable> table(tableId, BvDb::kForRead);
  std::unique_ptr<BvDbSymbolTableIterator> iterator;
  EXPECT_EQ(table->newIterator(iterator), Bvad::eOk);
  std::vector<BvString> names;
  for (; !iterator->done(); iterator->step()) {
    BvDbObjectPointer<BvDbSymbolTableRecord> record(iterator->getRecordId(), BvDb::kForRead);
    names.push_back(record->getName());
  }
  return names;
}

BvDbObjectId addLayer(BvDbDatabase& database, const wchar_t* name,
                      Bvad::ErrorStatus expected = Bvad::eOk) {
  BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForWrite);
  auto layer = std::make_unique<BvDbLayerTableRecord>();
  EXPECT_EQ(layer->setName(name), Bvad::eOk);
  BvDbObjectId id;
  EXPECT_EQ(layers->add(id, layer.get()), expected);
  // A record that was added belongs to the database, so it is released from the unique_ptr and
  // only closed. A refused record stays with the unique_ptr, which deletes it.
  if (expected == Bvad::eOk)
    layer.release()->close();
  return id;
}

std::string classNameOf(const BvDbObject* object) { return bvToUtf8(object->isA()->name()); }

// Returns void because the ASSERT macros need that. A failure ends this helper only, and the
// calling test carries on.
void eraseObject(BvDbObjectId id) {
  BvDbObjectPointer<BvDbObject> object(id, BvDb::kForWrite);
  ASSERT_EQ(object.openStatus(), Bvad::eOk);
  ASSERT_EQ(object->erase(), Bvad::eOk);
}

using NewDrawingTest = DatabaseTest;

TEST_F(NewDrawingTest, HasTheStandardRecordsAndLayouts) {
  BvDbDatabase database;
  EXPECT_EQ(recordNames(database.blockTableId()),
            (std::vector<BvString>{L"*Model_Space", L"*Paper_Space"}));
  EXPECT_EQ(recordNames(database.layerTableId()), std::vector<BvString>{L"0"});
  EXPECT_EQ(recordNames(database.linetypeTableId()),
            (std::vector<BvString>{L"ByBlock", L"ByLayer", L"Continuous"}));
  EXPECT_EQ(recordNames(database.textStyleTableId()), std::vector<BvString>{L"Standard"});

  BvDbLayoutManager& layouts = *bvdbHostApplicationServices()->layoutManager();
  const std::vector<BvDbObjectId> layoutIds = layouts.layoutIds(&database);
  ASSERT_EQ(layoutIds.size(), 2u);
  // spaces and names run parallel to layoutIds: index 0 is the model layout, index 1 the paper
  // one. The loop relies on layoutIds giving them in that order.
  const BvDbObjectId spaces[] = {
      modelSpaceOf(database), BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database)};
  const wchar_t* names[] = {L"Model", L"Layout1"};
  for (std::size_t i = 0; i < 2; ++i) {
    BvDbObjectPointer<BvDbLayout> layout(layoutIds[i], BvDb::kForRead);
    EXPECT_EQ(layout->getName(), names[i]);
    EXPECT_EQ(layout->getBlockTableRecordId(), spaces[i]);
    BvDbObjectPointer<BvDbBlockTableRecord> block(spaces[i], BvDb::kForRead);
    // The link is checked from both ends: the layout names its block record, and the block record
    // names its layout.
    EXPECT_EQ(block->getLayoutId(), layoutIds[i]);
    EXPECT_TRUE(block->isLayout());
  }
  EXPECT_EQ(layouts.getActiveLayoutBTRId(&database), spaces[0]);
  EXPECT_EQ(database.originalFileVersion(), BvDb::kDwgCurrentVersion);
  EXPECT_GT(database.originalFileVersion(), 22);
  const wchar_t* fileName = nullptr;
  EXPECT_EQ(database.getFilename(fileName), Bvad::eOk);
  // A drawing that was never read or saved has an empty file name, and asking for it still
  // succeeds.
  EXPECT_STREQ(fileName, L"");
}

using TableTest = DatabaseTest;

TEST_F(TableTest, NamesAreUniqueWithoutRegardToCase) {
  BvDbDatabase database;
  const BvDbObjectId notes = addLayer(database, L"Notes");
  addLayer(database, L"NOTES", Bvad::eDuplicateKey);
  // The name is a capital E with acute accent, then "tage-" and a capital delta. The look-up below
  // swaps the case of every letter, so it succeeds only if folding covers Latin and Greek letters
  // beyond ASCII.
  const BvDbObjectId accented = addLayer(database, L"\u00C9tage-\u0394");
  BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForRead);
  BvDbObjectId found;
  EXPECT_EQ(layers->getAt(L"nOtEs", found), Bvad::eOk);
  EXPECT_EQ(found, notes);
  EXPECT_TRUE(layers->has(L"notes"));
  EXPECT_EQ(layers->getAt(L"Other", found), Bvad::eKeyNotFound);
  // found held the id of "Notes" from the look-up above, so this shows that a failed getAt clears
  // its result instead of leaving the old id in place.
  EXPECT_TRUE(found.isNull());
  // A prefix of an existing name and the name with a trailing space both miss: the whole name is
  // compared, and nothing is trimmed.
  EXPECT_EQ(layers->getAt(L"Note", found), Bvad::eKeyNotFound);
  EXPECT_EQ(layers->getAt(L"Notes ", found), Bvad::eKeyNotFound);

  // Letters beyond ASCII fold too; characters that only look alike do not.
  EXPECT_EQ(layers->getAt(L"\u00E9TAGE-\u03B4", found), Bvad::eOk);
  EXPECT_EQ(found, accented);
  EXPECT_EQ(layers->getAt(L"Etage-\u0394", found), Bvad::eKeyNotFound);
}

TEST_F(TableTest, AddChecksTheTableAndTheRecord) {
  BvDbDatabase database;
  // Has to exist before the first add, since the write through a read-only table is reported as a
  // programming error, which the recorder keeps instead of letting it abort the run.
  ProgrammingErrorRecorder errors;
  // The records in this test can live on the stack because each add is expected to fail, so none
  // of them passes to the database.
  BvDbLayerTableRecord layer;
  static_cast<void>(layer.setName(L"Walls"));
  {
    BvDbObjectPointer<BvDbLayerTable> forRead(database.layerTableId(), BvDb::kForRead);
    EXPECT_EQ(forRead->add(&layer), Bvad::eNotOpenForWrite);
    // take also empties the list, so the last check of the test covers only the two later
    // refusals, which must be plain error codes.
    EXPECT_EQ(errors.take().size(), 1u);
  }
  BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForWrite);
  BvDbLinetypeTableRecord wrongKind;
  // It is given a valid name so that its class is the only ground for refusal; the record after it
  // has the right class and lacks only the name.
  static_cast<void>(wrongKind.setName(L"Dots"));
  EXPECT_EQ(layers->add(&wrongKind), Bvad::eNotThatKindOfClass);
  BvDbLayerTableRecord unnamed;
  EXPECT_EQ(layers->add(&unnamed), Bvad::eInvalidInput);
  EXPECT_TRUE(errors.messages().empty());
}

// The face and the shape font files of a text style.
struct StyleFonts {
  BvString face;
  BvString fileName;
  BvString bigFontFileName;
  bool operator==(const StyleFonts&) const = default;
};
// GoogleTest finds this overload by argument-dependent look-up and prints both values with it when
// a comparison fails.
void PrintTo(const StyleFonts& fonts, std::ostream* out) {
  *out << "face \"" << bvToUtf8(fonts.face) << "\" file \"" << bvToUtf8(fonts.fileName)
       << "\" big \"" << bvToUtf8(fonts.bigFontFileName) << '"';
}
// font needs somewhere to put all its values; only the face is kept, because the test is about
// which of the three names survive.
StyleFonts fontsOf(const BvDbTextStyleTableRecord& style) {
  StyleFonts fonts;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0, family = 0;
  EXPECT_EQ(style.font(fonts.face, bold, italic, charset, pitch, family), Bvad::eOk);
  fonts.fileName = style.fileName();
  fonts.bigFontFileName = style.bigFontFileName();
  return fonts;
}

// One style goes through the whole sequence, so each expectation depends on the calls before it.
// The style is never added to a database.
TEST_F(TableTest, TextStyleHoldsAFaceOrShapeFontsNeverBoth) {
  BvDbTextStyleTableRecord style;
  ASSERT_EQ(style.setFileName(L"uni.shx"), Bvad::eOk);
  ASSERT_EQ(style.setBigFontFileName(L"big.shx"), Bvad::eOk);
  ASSERT_EQ(style.setFont(L"Face", false, false, 134, 0, 80), Bvad::eOk);
  EXPECT_EQ(fontsOf(style), (StyleFonts{L"Face", L"", L""})) << "a face clears the shape fonts";
  ASSERT_EQ(style.setBigFontFileName(L""), Bvad::eOk);
  EXPECT_EQ(fontsOf(style), (StyleFonts{L"Face", L"", L""})) << "an empty file name clears nothing";
  ASSERT_EQ(style.setBigFontFileName(L"big.shx"), Bvad::eOk);
  // The font file stays empty here because the face had already cleared uni.shx; clearing the face
  // does not bring it back.
  EXPECT_EQ(fontsOf(style), (StyleFonts{L"", L"", L"big.shx"})) << "a big font clears the face";
  // Sets a face again so that the next call has one to clear. It also removes big.shx, which is
  // why the big font is empty in the next expectation.
  ASSERT_EQ(style.setFont(L"Face", false, false, 134, 0, 80), Bvad::eOk);
  ASSERT_EQ(style.setFileName(L"uni.shx"), Bvad::eOk);
  EXPECT_EQ(fontsOf(style), (StyleFonts{L"", L"uni.shx", L""})) << "a font file clears the face";
  ASSERT_EQ(style.setFont(L"", false, false, 0, 0, 0), Bvad::eOk);
  EXPECT_EQ(fontsOf(style), (StyleFonts{L"", L"uni.shx", L""})) << "no face clears nothing";
}

TEST_F(TableTest, ErasedRecordsAreSkippedAndTheirNamesFree) {
  BvDbDatabase database;
  const BvDbObjectId first = addLayer(database, L"A");
  addLayer(database, L"B");
  eraseObject(first);
  EXPECT_EQ(recordNames(database.layerTableId()), (std::vector<BvString>{L"0", L"B"}));
  {
    BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForRead);
    EXPECT_FALSE(layers->has(L"A"));
    BvDbObjectId erased;
    // The third argument lets the look-up see erased records, so the old id can still be reached
    // by name although has no longer finds it.
    EXPECT_EQ(layers->getAt(L"A", erased, true), Bvad::eOk);
    EXPECT_EQ(erased, first);
  }
  // Differs from the erased "A" only in case, so it would be refused as a duplicate if erased
  // records still held their names. The different id shows that a new record was made and the old
  // one not revived.
  const BvDbObjectId again = addLayer(database, L"a");
  EXPECT_NE(again, first);
}

TEST_F(TableTest, BlockIteratorSkipsErasedEntitiesAndWalksBothWays) {
  BvDbDatabase database;
  std::vector<BvDbObjectId> ids;
  for (int i = 0; i < 4; ++i)
    ids.push_back(append(modelSpaceOf(database), new BvDbLine({0, 0, 0}, {double(i), 0, 0})));
  eraseObject(ids[0]);
  eraseObject(ids[2]);
  BvDbObjectPointer<BvDbBlockTableRecord> block(modelSpaceOf(database), BvDb::kForRead);
  std::unique_ptr<BvDbBlockTableRecordIterator> iterator;
  ASSERT_EQ(block->newIterator(iterator), Bvad::eOk);
  std::vector<BvDbObjectId> forward;
  for (; !iterator->done(); iterator->step())
    forward.push_back(iterator->getEntityId());
  EXPECT_EQ(forward, (std::vector<BvDbObjectId>{ids[1], ids[3]}));
  // The two false arguments start the iterator at the end and keep erased entities, and
  // step(false) then moves towards the start. That is why this walk gives all four ids, 3 down to
  // 0.
  ASSERT_EQ(block->newIterator(iterator, false, false), Bvad::eOk);
  std::vector<BvDbObjectId> backward;
  for (; !iterator->done(); iterator->step(false))
    backward.push_back(iterator->getEntityId());
  EXPECT_EQ(backward, (std::vector<BvDbObjectId>{ids[3], ids[2], ids[1], ids[0]}));
}

TEST_F(TableTest, WhatEveryDrawingNeedsIsNotErasedOrRenamed) {
  BvDbDatabase database;
  BvDbLayoutManager& layouts = *bvdbHostApplicationServices()->layoutManager();
  const BvDbObjectId paperSpace =
      BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database);
  BvDbObjectId layerZero;
  {
    BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForRead);
    ASSERT_EQ(layers->getAt(L"0", layerZero), Bvad::eOk);
  }
  // In a new drawing the active layout is the model one. The layout record of "Layout1" is left
  // out on purpose, because it can be erased, as the end of the test shows.
  const BvDbObjectId essential[] = {database.blockTableId(),
                                    database.layerTableId(),
                                    database.layoutDictionaryId(),
                                    modelSpaceOf(database),
                                    paperSpace,
                                    layouts.getActiveLayoutId(&database),
                                    layerZero,
                                    database.byLayerLinetypeId()};
  for (const BvDbObjectId id : essential) {
    BvDbObjectPointer<BvDbObject> object(id, BvDb::kForWrite);
    // The open for write has to succeed first, so that the refusal below is known to come from
    // erase itself.
    ASSERT_EQ(object.openStatus(), Bvad::eOk);
    EXPECT_EQ(object->erase(), Bvad::eNotApplicable) << classNameOf(object.get());
  }
  {
    BvDbObjectPointer<BvDbLayerTableRecord> layer(layerZero, BvDb::kForWrite);
    // Erasing is not the only change barred: other layers can be named freely, but layer "0" keeps
    // its name.
    EXPECT_EQ(layer->setName(L"Zero"), Bvad::eNotApplicable);
  }
  // Once its layout is erased, a paper-space record may go too.
  eraseObject(layouts.findLayoutNamed(L"Layout1", &database));
  // The same id was refused in the loop above; eraseObject asserts that the erase now succeeds.
  eraseObject(paperSpace);
}

using IdentityTest = DatabaseTest;

TEST_F(IdentityTest, IdsAreUniqueStableAndNeverReused) {
  // Declared outside the inner block so that the id from the first database is still known when
  // the second one hands out its own.
  std::unordered_set<BvDbObjectId> seen;
  BvDbObjectId firstId;
  {
    BvDbDatabase database;
    firstId = append(modelSpaceOf(database), new BvDbLine());
    EXPECT_EQ(firstId.database(), &database);
    seen.insert(firstId);
  }
  EXPECT_TRUE(firstId.isErased()) << "an id outlives its database";
  // The id remains valid to ask after its database is gone: it answers with null and not with a
  // dangling pointer.
  EXPECT_EQ(firstId.database(), nullptr);
  BvDbDatabase database;
  // insert gives false for an id already in the set, so this catches a repeat among the twenty new
  // ids as well as a clash with the one from the destroyed database.
  for (int i = 0; i < 20; ++i)
    EXPECT_TRUE(seen.insert(append(modelSpaceOf(database), new BvDbLine())).second);
}

TEST_F(IdentityTest, HandlesAreFoundAndPrintedInUpperCaseHex) {
  BvDbDatabase database;
  const BvDbObjectId id = append(modelSpaceOf(database), new BvDbLine());
  const BvDbHandle handle = id.handle();
  BvDbObjectId found;
  // A round trip: the handle is printed as hex text, read back from that text, and must lead to
  // the same object.
  ASSERT_EQ(database.getBvDbObjectId(found, false, BvDbHandle(handle.toString().c_str())),
            Bvad::eOk);
  EXPECT_EQ(found, id);
  EXPECT_EQ(database.getBvDbObjectId(found, false, BvDbHandle(0xABCDEF)), Bvad::eKeyNotFound);

  // Printing adds no leading zeros and no prefix. Reading is more lenient: "00ff" below, in lower
  // case and with leading zeros, gives 255.
  EXPECT_EQ(BvDbHandle(0x2AF).toString(), L"2AF");
  EXPECT_EQ(BvDbHandle(0xFFFFFFFFFFFFFFFFull).toString(), L"FFFFFFFFFFFFFFFF");
  EXPECT_EQ(BvDbHandle(L"00ff").value(), 0xFFu);
  // Each text breaks one rule: empty, a letter beyond F, a sign, a trailing space, seventeen
  // digits where 64 bits hold sixteen, and a 0x prefix.
  const wchar_t* notHandles[] = {L"", L"G1", L"-1", L"1 ", L"11112222333344445", L"0x10"};
  for (const wchar_t* text : notHandles)
    EXPECT_FALSE(BvDbHandle::fromText(text).has_value()) << "\"" << text << "\"";
  // Sixteen hex digits for the largest handle plus the terminating null make 17.
  wchar_t buffer[17];
  EXPECT_TRUE(BvDbHandle(0xFFFFFFFFFFFFFFFFull).getIntoAsciiBuffer(buffer, 17));
  EXPECT_STREQ(buffer, L"FFFFFFFFFFFFFFFF");
  // "1234" needs five characters with its null, so a buffer of three is refused.
  wchar_t tooSmall[3];
  EXPECT_FALSE(BvDbHandle(0x1234).getIntoAsciiBuffer(tooSmall, 3));
}

TEST_F(IdentityTest, AppendGivesIdHandleOwnerAndDefaults) {
  BvDbDatabase database;
  auto* line = new BvDbLine();
  // A layer name can only be turned into an id within a database. The line belongs to none yet and
  // no working database is set, so there is nowhere to look.
  EXPECT_EQ(line->setLayer(L"0"), Bvad::eNoDatabase) << "no working database";
  const BvDbObjectId id = append(modelSpaceOf(database), line);
  BvDbObjectPointer<BvDbLine> opened(id, BvDb::kForRead);
  EXPECT_EQ(opened->blockId(), modelSpaceOf(database));
  EXPECT_FALSE(opened->handle().isNull());
  EXPECT_EQ(opened->layer(), L"0");
  EXPECT_EQ(opened->linetype(), L"ByLayer");
  EXPECT_EQ(opened->colorIndex(), BvDb::kColorByLayer);
  EXPECT_EQ(opened->visibility(), BvDb::kVisible);

  BvDbObjectPointer<BvDbBlockTableRecord> block(modelSpaceOf(database), BvDb::kForWrite);
  // An entity has one owner, so appending a resident one is refused even to the block that already
  // holds it.
  EXPECT_EQ(block->appendBvDbEntity(opened.get()), Bvad::eAlreadyInDb);
}

TEST_F(IdentityTest, NamesOfNonResidentEntitiesResolveInTheWorkingDatabase) {
  BvDbDatabase database;
  // The line below is never appended, so its layer and linetype names are looked up here instead
  // of in a database of its own.
  bvdbHostApplicationServices()->setWorkingDatabase(&database);
  addLayer(database, L"Notes");
  BvDbLine line;
  EXPECT_EQ(line.setLayer(L"notes"), Bvad::eOk);
  EXPECT_EQ(line.setLinetype(L"CONTINUOUS"), Bvad::eOk);
  EXPECT_EQ(line.setLinetype(L"Missing"), Bvad::eKeyNotFound);
  // The names read back have the spelling stored in the tables, not the one passed in, because the
  // line refers to records and keeps no text. The linetype also shows that the failed "Missing"
  // call changed nothing.
  EXPECT_EQ(line.layer(), L"Notes");
  EXPECT_EQ(line.linetype(), L"Continuous");
  // The working database is shared by the whole process, and AppendGivesIdHandleOwnerAndDefaults
  // expects that none is set.
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(IdentityTest, DestroyedWorkingDatabaseIsForgotten) {
  auto database = std::make_unique<BvDbDatabase>();
  bvdbHostApplicationServices()->setWorkingDatabase(database.get());
  database.reset();
  // Destroying the database must clear the host's pointer to it, or later name look-ups would
  // follow a dangling pointer.
  EXPECT_EQ(bvdbHostApplicationServices()->workingDatabase(), nullptr);
}

using LayoutTest = DatabaseTest;

TEST_F(LayoutTest, ManagerSwitchesAndFindsLayouts) {
  BvDbDatabase database;
  bvdbHostApplicationServices()->setWorkingDatabase(&database);
  BvDbLayoutManager& manager = *bvdbHostApplicationServices()->layoutManager();
  EXPECT_EQ(manager.findActiveLayout(true), L"Model");
  // With false the model layout does not count, so the result is an empty name while it is active;
  // with true its name is given.
  EXPECT_EQ(manager.findActiveLayout(false), L"");
  ASSERT_EQ(manager.setCurrentLayout(L"layout1"), Bvad::eOk);
  EXPECT_EQ(manager.findActiveLayout(true), L"Layout1");
  // Called without a database, the manager uses the working one, which is why the test sets it
  // first.
  EXPECT_EQ(manager.getActiveLayoutBTRId(),
            BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database));
  EXPECT_EQ(database.currentSpaceId(), manager.getActiveLayoutBTRId());
  EXPECT_EQ(manager.setCurrentLayout(L"Nowhere"), Bvad::eKeyNotFound);

  BvDbObjectId layoutId;
  BvDbObjectId blockId;
  ASSERT_EQ(manager.createLayout(L"Sheet", layoutId, blockId), Bvad::eOk);
  EXPECT_EQ(manager.createLayout(L"SHEET", layoutId, blockId), Bvad::eDuplicateKey);
  // Model, Layout1 and Sheet make three: the refused "SHEET" added nothing.
  EXPECT_EQ(manager.countLayouts(), 3);
  ASSERT_EQ(manager.setCurrentLayoutId(manager.findLayoutNamed(L"sheet")), Bvad::eOk);
  {
    BvDbObjectPointer<BvDbBlockTableRecord> block(manager.getActiveLayoutBTRId(), BvDb::kForRead);
    // The first paper space is "*Paper_Space" without a number, so the block record of the next
    // layout gets the suffix 0.
    EXPECT_EQ(block->getName(), L"*Paper_Space0");
    EXPECT_EQ(block->getLayoutId(), manager.getActiveLayoutId());
  }
  {
    BvDbObjectPointer<BvDbLayout> layout(manager.findLayoutNamed(L"Sheet"), BvDb::kForWrite);
    // The new name clashes with "Model", as the comparison ignores case, and the layout keeps its
    // name until the next call gives it a free one.
    EXPECT_EQ(layout->setName(L"model"), Bvad::eDuplicateKey);
    EXPECT_EQ(layout->setName(L"Plan"), Bvad::eOk);
  }
  EXPECT_TRUE(manager.layoutExists(L"PLAN"));
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// Records the notifications it receives.
class RecordingReactor : public BvDbDatabaseReactor {
public:
  void objectAppended(const BvDbDatabase*, const BvDbObject* object) override {
    record("appended", object);
  }
  void objectOpenedForModify(const BvDbDatabase*, const BvDbObject* object) override {
    record("opened", object);
  }
  void objectModified(const BvDbDatabase*, const BvDbObject* object) override {
    // Reading the start point inside the notification proves that the object is still readable at
    // that moment; the test compares the value later.
    record("modified", object);
    if (const BvDbLine* line = BvDbLine::cast(object))
      lastStart = line->startPoint();
  }
  void objectErased(const BvDbDatabase*, const BvDbObject* object, bool erased) override {
    record(erased ? "erased" : "unerased", object);
  }
  std::vector<std::string> events;
  BvGePoint3d lastStart;

private:
  // Only lines are recorded. Appending or erasing one can also touch its block record, and such
  // events would make the expected lists depend on the database's inner workings.
  void record(const char* what, const BvDbObject* object) {
    if (BvDbLine::cast(object) != nullptr)
      events.push_back(what);
  }
};

using ReactorTest = DatabaseTest;

TEST_F(ReactorTest, ChangesAreReportedOnceEach) {
  ProgrammingErrorRecorder errors;
  BvDbDatabase database;
  RecordingReactor reactor;
  database.addReactor(&reactor);
  const BvDbObjectId id = append(modelSpaceOf(database), new BvDbLine());
  EXPECT_EQ(reactor.events, (std::vector<std::string>{"appended"}));
  reactor.events.clear();
  { BvDbObjectPointer<BvDbLine> unchanged(id, BvDb::kForWrite); }
  {
    BvDbObjectPointer<BvDbLine> line(id, BvDb::kForWrite);
    line->setStartPoint({1, 0, 0});
    line->setEndPoint({2, 0, 0});
  }
  // The first block opened the line for write and changed nothing, which must give no event. The
  // second made two changes in one opening, which give a single pair and not two.
  EXPECT_EQ(reactor.events, (std::vector<std::string>{"opened", "modified"}));
  EXPECT_EQ(reactor.lastStart, BvGePoint3d(1, 0, 0)) << "the modified object can still be read";
  reactor.events.clear();
  eraseObject(id);
  EXPECT_EQ(reactor.events, (std::vector<std::string>{"erased"}));
  // The reactor is declared after the database and so is destroyed first; it must be off the
  // database's list by then. The append that follows proves that it no longer hears anything.
  database.removeReactor(&reactor);
  reactor.events.clear();
  append(modelSpaceOf(database), new BvDbLine());
  EXPECT_TRUE(reactor.events.empty());
  EXPECT_TRUE(errors.messages().empty());
}

using CloneTest = DatabaseTest;

TEST_F(CloneTest, CopyIsNonResidentWithTheSameData) {
  BvDbDatabase database;
  auto* original = new BvDbText({1, 2, 0}, L"노트 text", 3.5);
  const BvDbObjectId id = append(modelSpaceOf(database), original);
  {
    BvDbObjectPointer<BvDbText> text(id, BvDb::kForWrite);
    // These values differ from what a new entity has, such as the ByLayer colour and being
    // visible, so a clone that fell back to defaults would be noticed.
    text->setRotation(0.5);
    static_cast<void>(text->setColorIndex(3));
    static_cast<void>(text->setVisibility(BvDb::kInvisible));
  }
  BvDbObjectPointer<BvDbText> text(id, BvDb::kForRead);
  // The clone belongs to no database, so the unique_ptr owns it until it is released for
  // appending.
  std::unique_ptr<BvRxObject> copied(text->clone());
  BvDbText* copy = BvDbText::cast(copied.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isDatabaseResident());
  EXPECT_TRUE(copy->objectId().isNull());
  // The copy can be written although the original is open only for reading.
  EXPECT_TRUE(copy->isWriteEnabled());
  EXPECT_EQ(copy->textString(), L"노트 text");
  EXPECT_EQ(copy->position(), BvGePoint3d(1, 2, 0));
  EXPECT_EQ(copy->rotation(), 0.5);
  EXPECT_EQ(copy->colorIndex(), 3);
  EXPECT_EQ(copy->visibility(), BvDb::kInvisible);
  // The copy still refers to the layer of the original's database, though it is not resident there
  // itself.
  EXPECT_EQ(copy->layerId(), text->layerId());
  text.close();

  // Appended again, as the save hooks do, the copy is a new object in the old block.
  const BvDbObjectId again =
      append(modelSpaceOf(database), static_cast<BvDbText*>(copied.release()));
  EXPECT_NE(again, id);
  BvDbObjectPointer<BvDbText> restored(again, BvDb::kForRead);
  EXPECT_EQ(restored->textString(), L"노트 text");
}

using LinetypeFileTest = DatabaseTest;

TEST_F(LinetypeFileTest, LoadsNamedLinetypesFromTheHostFile) {
  BvDbDatabase database;
  EXPECT_EQ(bvdbLoadLineTypeFile(L"Continuous", L"bvadiso.lin", &database), Bvad::eDuplicateKey);
  EXPECT_EQ(bvdbLoadLineTypeFile(L"dashed", L"bvadiso.lin", &database), Bvad::eOk);
  EXPECT_EQ(bvdbLoadLineTypeFile(L"PHANTOM2", L"bvadiso.lin", &database), Bvad::eOk);
  EXPECT_EQ(bvdbLoadLineTypeFile(L"DASHED", L"bvadiso.lin", &database), Bvad::eDuplicateKey);
  EXPECT_EQ(bvdbLoadLineTypeFile(L"NOSUCH", L"bvadiso.lin", &database), Bvad::eKeyNotFound);
  EXPECT_EQ(bvdbLoadLineTypeFile(L"DASHED", L"missing.lin", &database), Bvad::eFileNotFound);
  BvDbObjectPointer<BvDbLinetypeTable> table(database.linetypeTableId(), BvDb::kForRead);
  BvDbLinetypeTableRecord* dashed = nullptr;
  // This form of getAt hands back an opened record as a raw pointer, so it has to be closed by
  // hand at the end of the test.
  ASSERT_EQ(table->getAt(L"DASHED", dashed, BvDb::kForRead), Bvad::eOk);
  EXPECT_EQ(dashed->numDashes(), 2);
  // In a linetype a positive length is a drawn dash and a negative one a gap, so this pattern is
  // one dash followed by one gap.
  EXPECT_GT(dashed->dashes()[0], 0.0);
  EXPECT_LT(dashed->dashes()[1], 0.0);
  dashed->close();
}

TEST_F(LinetypeFileTest, MalformedDefinitionsAreRefused) {
  TemporaryFolder folder;
  // One defect each: a header without its pattern, a pattern without a header, a length that is
  // not a number, and an embedded text element. The second never names BROKEN, yet the result is a
  // bad file and not a missing key.
  const std::string cases[] = {
      "*BROKEN,no pattern line\n",
      "A,1.0,-1.0\n",
      "*BROKEN,bad number\nA,1.0,-x\n",
      "*BROKEN,complex\nA,1.0,[\"T\",STANDARD]\n",
  };
  for (const std::string& content : cases) {
    const std::wstring path = folder.file("broken.lin");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(std::filesystem::path(path)) << content;
    // A fresh database for each case keeps one file's outcome from affecting the next.
    BvDbDatabase database;
    EXPECT_EQ(bvdbLoadLineTypeFile(L"BROKEN", path.c_str(), &database), Bvad::eBadDwgFile)
        << content;
  }
}

}  // namespace

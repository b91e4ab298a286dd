// Drawing files: what a save keeps, versions, unknown classes, failed writes and broken files.
#include <bvad/BvDbAttribute.h>
#include <bvad/BvDbBlockReference.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbPolyline.h>
#include <bvad/BvDbText.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvUtf8.h>

#include "BvadTestSupport.h"
#include "TestShape.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Saves drawings, reads them back and edits their saved JSON text, to check what a drawing file
// keeps and what the reader refuses. The fixture builds one small drawing whose objects are found
// again by handle in the database that was read. Tests of the format parse the saved text, change
// one thing and write it out for readDwgFile; withEveryKind extends that text with a record for
// each row of kEntityKinds. Failed saves are checked for their status and for a file that stays as
// it was.
std::string readText(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete when readDwgFile opens it.
void writeText(const std::wstring& path, const std::string& text) {
  std::ofstream(std::filesystem::path(path), std::ios::binary) << text;
}

// A text that does not parse marks the test as failed with the parser's message, and root is
// returned as it stands, so the test goes on.
Json::Value parseJson(const std::string& text) {
  Json::Value root;
  std::istringstream in(text);
  std::string errors;
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors)) << errors;
  return root;
}

std::string toText(const Json::Value& root) {
  return Json::writeString(Json::StreamWriterBuilder(), root);
}

// The object record of handle in a parsed drawing file.
Json::Value* objectRecord(Json::Value& root, const BvDbHandle& handle) {
  // Handles are compared as text, in the form toString gives them. The pointer leads into root, so
  // a change made through it changes root, and it must not outlive root; it is null when no record
  // has the handle.
  for (Json::Value& record : root["objects"])
    if (record["handle"].asString() == bvToUtf8(handle.toString()))
      return &record;
  return nullptr;
}

// The inherited TearDown fails a test that leaves an object open, so whatever is opened here is
// closed by the scope of its pointer or by an explicit close.
class DrawingFileTest : public DatabaseTest {
protected:
  // A drawing with a layer, a line in model space, a text in paper space, a block with a circle
  // and a reference to it, and an erased line.
  void SetUp() override {
    BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForWrite);
    auto layer = std::make_unique<BvDbLayerTableRecord>();
    static_cast<void>(layer->setName(L"Walls"));
    layer->setColorIndex(5);
    ASSERT_EQ(layers->add(layer.get()), Bvad::eOk);
    // Only after add has succeeded does the unique_ptr let go of the record; had the ASSERT above
    // failed, it would still own the record and free it. The record stays open after add and is
    // closed here.
    layer.release()->close();
    // Closed by hand, as the pointer would otherwise keep the table open for write until the end
    // of SetUp, while the line below is given the layer by name.
    layers.close();

    auto* line = new BvDbLine({0.5, 1.25, 0}, {10, 20, 0});
    lineId = append(modelSpaceOf(database), line);
    {
      // The scope closes the line again. Colour 1 differs from the layer's 5, so a reading that
      // mixed up the two would be noticed.
      BvDbObjectPointer<BvDbLine> opened(lineId, BvDb::kForWrite);
      static_cast<void>(opened->setLayer(L"Walls"));
      static_cast<void>(opened->setColorIndex(1));
      static_cast<void>(opened->setVisibility(BvDb::kInvisible));
    }
    auto* text = new BvDbText({3, 4, 0}, L"도면 노트", 2.0);
    // The text goes to paper space so that a test can follow it from its block record to the
    // layout "Layout1".
    textId = append(BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database), text);

    BvDbObjectPointer<BvDbBlockTable> blocks(database.blockTableId(), BvDb::kForWrite);
    auto door = std::make_unique<BvDbBlockTableRecord>();
    static_cast<void>(door->setName(L"Door"));
    ASSERT_EQ(blocks->add(doorId, door.get()), Bvad::eOk);
    // append opens this block record for write to add the circle, so it has to be closed first.
    door.release()->close();
    blocks.close();
    circleId = append(doorId, new BvDbCircle({0, 0, 0}, 2.5));
    referenceId = append(modelSpaceOf(database), new BvDbBlockReference({7, 7, 0}, doorId));

    // Appended and then erased, so the object has a handle in this database that a saved file must
    // not contain.
    erasedId = append(modelSpaceOf(database), new BvDbLine());
    BvDbObjectPointer<BvDbLine> erased(erasedId, BvDb::kForWrite);
    ASSERT_EQ(erased->erase(), Bvad::eOk);
  }

  // Saves the drawing to a file of the folder and returns its path.
  std::wstring saved(const std::string& name = "plan.dwg") {
    // Saving also gives the database this path as its file name. A save that fails is reported
    // with the host's own message, and the path is returned all the same.
    const std::wstring path = folder.file(name);
    BvString error;
    EXPECT_EQ(database.saveAs(path.c_str(), &error), Bvad::eOk) << bvToUtf8(error);
    return path;
  }

  // An id belongs to one database, while the handle is stored in the file; an object of the
  // fixture is therefore looked up in a database that was read by the handle of its original. A
  // handle that is not found fails the test.
  static BvDbObjectId idOf(BvDbDatabase& database, BvDbObjectId original) {
    BvDbObjectId id;
    EXPECT_EQ(database.getBvDbObjectId(id, false, original.handle()), Bvad::eOk);
    return id;
  }

  TemporaryFolder folder;
  BvDbDatabase database;
  BvDbObjectId lineId, textId, doorId, circleId, referenceId, erasedId;
};

TEST_F(DrawingFileTest, SaveAndReadKeepHandlesOwnersAndData) {
  const std::wstring path = saved();
  // false makes a database without contents, which readDwgFile requires:
  // MissingFileAndFolderAreReported shows one made with the default being refused.
  BvDbDatabase read(false);
  BvString error;
  ASSERT_EQ(read.readDwgFile(path.c_str(), &error), Bvad::eOk) << bvToUtf8(error);

  {
    BvDbObjectPointer<BvDbLine> line(idOf(read, lineId), BvDb::kForRead);
    ASSERT_EQ(line.openStatus(), Bvad::eOk);
    EXPECT_EQ(line->startPoint(), BvGePoint3d(0.5, 1.25, 0));
    EXPECT_EQ(line->endPoint(), BvGePoint3d(10, 20, 0));
    EXPECT_EQ(line->layer(), L"Walls");
    EXPECT_EQ(line->colorIndex(), 1);
    EXPECT_EQ(line->visibility(), BvDb::kInvisible);
    // The owner has to be the model space of the database that was read, not that of the original.
    EXPECT_EQ(line->blockId(), modelSpaceOf(read));
  }
  {
    BvDbObjectPointer<BvDbText> text(idOf(read, textId), BvDb::kForRead);
    EXPECT_EQ(text->textString(), L"도면 노트");
    // Compared by handle, since the two block ids belong to different databases.
    EXPECT_EQ(text->blockId().handle(),
              BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(&database).handle());
    // Follows the links from the text to its block record and on to the layout, which shows that
    // both references were resolved after reading.
    BvDbObjectPointer<BvDbBlockTableRecord> paper(text->blockId(), BvDb::kForRead);
    BvDbObjectPointer<BvDbLayout> layout(paper->getLayoutId(), BvDb::kForRead);
    EXPECT_EQ(layout->getName(), L"Layout1");
  }
  {
    BvDbObjectPointer<BvDbBlockReference> reference(idOf(read, referenceId), BvDb::kForRead);
    EXPECT_EQ(reference->blockTableRecord(), idOf(read, doorId));
    BvDbObjectPointer<BvDbCircle> circle(idOf(read, circleId), BvDb::kForRead);
    EXPECT_EQ(circle->radius(), 2.5);
    EXPECT_EQ(circle->blockId(), idOf(read, doorId));
  }
  // idOf is no use here because it expects to find the object; the erased line has to be unknown
  // in the drawing that was read.
  BvDbObjectId gone;
  EXPECT_EQ(read.getBvDbObjectId(gone, false, erasedId.handle()), Bvad::eKeyNotFound)
      << "erased objects are not written";
  EXPECT_STREQ(read.originalFileName(), path.c_str());
  BvString fileName;
  EXPECT_EQ(read.getFilename(fileName), Bvad::eOk);
  EXPECT_EQ(fileName, path);
}

TEST_F(DrawingFileTest, LayoutsKeepTheirRecordsAndTheCurrentOne) {
  BvDbLayoutManager& manager = *bvdbHostApplicationServices()->layoutManager();
  BvDbObjectId layoutId;
  BvDbObjectId blockId;
  ASSERT_EQ(manager.createLayout(L"Plan", layoutId, blockId, &database), Bvad::eOk);
  const BvDbObjectId planLine = append(blockId, new BvDbLine());
  ASSERT_EQ(manager.setCurrentLayoutId(layoutId), Bvad::eOk);
  const std::wstring path = saved();

  BvDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(path.c_str()), Bvad::eOk);
  EXPECT_EQ(manager.findActiveLayout(true, &read), L"Plan");
  // Plan and the two layouts a new drawing has, Model and Layout1.
  EXPECT_EQ(manager.countLayouts(&read), 3);
  BvDbObjectPointer<BvDbLine> line(idOf(read, planLine), BvDb::kForRead);
  // Checks the binding in both directions: the active layout leads to the block that owns the
  // line, and that block leads back to the active layout.
  EXPECT_EQ(line->blockId(), manager.getActiveLayoutBTRId(&read));
  BvDbObjectPointer<BvDbBlockTableRecord> block(line->blockId(), BvDb::kForRead);
  EXPECT_EQ(block->getLayoutId(), manager.getActiveLayoutId(&read));
}

TEST_F(DrawingFileTest, DrawingReadTwiceHandsOutTheSameHandles) {
  const std::wstring path = saved();
  BvDbDatabase first(false);
  BvDbDatabase second(false);
  ASSERT_EQ(first.readDwgFile(path.c_str()), Bvad::eOk);
  ASSERT_EQ(second.readDwgFile(path.c_str()), Bvad::eOk);
  EXPECT_EQ(first.handseed(), database.handseed());
  // Both databases go on from the handle seed stored in the file, so the same sequence of appends
  // gives equal handles. The ids still differ, because each belongs to its own database.
  for (int i = 0; i < 3; ++i) {
    const BvDbObjectId a = append(modelSpaceOf(first), new BvDbLine());
    const BvDbObjectId b = append(modelSpaceOf(second), new BvDbLine());
    EXPECT_EQ(a.handle(), b.handle());
    EXPECT_NE(a, b);
  }
}

TEST_F(DrawingFileTest, FileVersionIsKept) {
  database.setOriginalFileVersion(BvDb::kDwgVersion20);
  const std::wstring path = saved("old.dwg");
  BvDbDatabase old(false);
  ASSERT_EQ(old.readDwgFile(path.c_str()), Bvad::eOk);
  EXPECT_EQ(old.originalFileVersion(), BvDb::kDwgVersion20);
  EXPECT_LT(old.originalFileVersion(), 22);
  const std::wstring again = folder.file("again.dwt");
  ASSERT_EQ(old.saveAs(again.c_str()), Bvad::eOk);
  // The version comes from the drawing that was read and not from the host's own, and the other
  // file extension makes no difference.
  EXPECT_EQ(parseJson(readText(again))["version"].asInt(), BvDb::kDwgVersion20);
}

// A drawing gets its fingerprint at its first save and keeps it under every name; its revision
// is new at every save. A file's GUIDs in lower case read in upper case.
TEST_F(DrawingFileTest, FingerprintStaysAndRevisionChangesAtEverySave) {
  EXPECT_TRUE(database.fingerprintGuid().empty());
  EXPECT_TRUE(database.revisionGuid().empty());
  const Json::Value first = parseJson(readText(saved("first.dwg")));
  const std::wstring fingerprint = database.fingerprintGuid();
  EXPECT_EQ(bvToUtf8(fingerprint), first["fingerprint"].asString());
  EXPECT_EQ(bvToUtf8(database.revisionGuid()), first["revision"].asString());
  // A GUID has 32 hexadecimal digits and 4 hyphens, 36 characters, and the braces around it make
  // 38.
  EXPECT_EQ(fingerprint.size(), 38u);
  EXPECT_NE(fingerprint, database.revisionGuid());

  const Json::Value renamed = parseJson(readText(saved("renamed.dwg")));
  EXPECT_EQ(renamed["fingerprint"], first["fingerprint"]);
  EXPECT_NE(renamed["revision"], first["revision"]);

  Json::Value lower = renamed;
  // Written without braces as well as in lower case; the reader has to add the braces, so the
  // expected text below has both changes.
  lower["fingerprint"] = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
  const std::wstring path = folder.file("lower.dwg");
  writeText(path, toText(lower));
  BvDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(path.c_str()), Bvad::eOk);
  EXPECT_EQ(read.fingerprintGuid(), L"{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}");
  // The revision in the file was left alone, so this shows that reading keeps it and only a save
  // makes a new one.
  EXPECT_EQ(bvToUtf8(read.revisionGuid()), renamed["revision"].asString());
}

TEST_F(DrawingFileTest, EntitiesOfClassesNotLoadedSurviveUnchanged) {
  const std::wstring path = saved();
  Json::Value root = parseJson(readText(path));
  const BvDbHandle modelSpace = modelSpaceOf(database).handle();
  Json::Value note(Json::objectValue);
  // The host knows no class of this name, so it cannot interpret the fields and has to carry the
  // record through as it is.
  note["class"] = "QXNoteNotLoaded";
  note["handle"] = "FF0";
  note["owner"] = bvToUtf8(modelSpace.toString());
  note["fields"]["id"] = "1044";
  // No object has this handle. In a known class such a layer reference is refused, but here it has
  // to survive unread.
  note["fields"]["layer"] = "FFF";
  root["objects"].append(note);
  // Handles must lie below the seed, and FF0 is 4080 while 1000 is 4096 in decimal. The entity
  // also has to appear in the list of its owner, the model space, or the reader would refuse the
  // file.
  root["handseed"] = "1000";
  (*objectRecord(root, modelSpace))["fields"]["entities"].append("FF0");
  writeText(path, toText(root));

  BvDbDatabase read(false);
  BvString error;
  ASSERT_EQ(read.readDwgFile(path.c_str(), &error), Bvad::eOk) << bvToUtf8(error);
  BvDbObjectId noteId;
  ASSERT_EQ(read.getBvDbObjectId(noteId, false, BvDbHandle(0xFF0)), Bvad::eOk);
  {
    BvDbObjectPointer<BvDbEntity> entity(noteId, BvDb::kForRead);
    ASSERT_EQ(entity.openStatus(), Bvad::eOk);
    // The object opens as a general entity only: a cast to a known class gives null, and clone
    // gives null too, so callers that copy entities have to expect that.
    EXPECT_EQ(BvDbLine::cast(entity.get()), nullptr);
    EXPECT_EQ(entity->clone(), nullptr);
  }
  const std::wstring copy = folder.file("copy.dwg");
  ASSERT_EQ(read.saveAs(copy.c_str()), Bvad::eOk);
  Json::Value written = parseJson(readText(copy));
  const Json::Value* kept = objectRecord(written, BvDbHandle(0xFF0));
  ASSERT_NE(kept, nullptr);
  // Compares the whole record, so class, handle, owner and both fields have to come back, the
  // unresolved layer handle included.
  EXPECT_EQ(*kept, note);
}

TEST_F(DrawingFileTest, FailedWriteLeavesTheDiskAsItWas) {
  const std::wstring path = saved();
  const std::string before = readText(path);
  // From here on the database differs from plan.dwg, so a failed save that had touched that file
  // would show in its text.
  append(modelSpaceOf(database), new BvDbLine());

  // A folder bears the name of the target, so the save cannot put its file there. The second
  // attempt below fails for another reason: the parent folder does not exist.
  const std::filesystem::path folderInTheWay = folder.path() / "taken.dwg";
  std::filesystem::create_directory(folderInTheWay);
  BvString error;
  EXPECT_EQ(database.saveAs(folderInTheWay.wstring().c_str(), &error), Bvad::eFileAccessErr);
  // rfind with position 0 looks for the text at the very beginning only: the message has to start
  // with the path and a colon.
  EXPECT_EQ(error.rfind(folderInTheWay.wstring() + L": ", 0), 0u) << bvToUtf8(error);
  EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
  const std::wstring nowhere = folder.file("missing/plan.dwg");
  EXPECT_EQ(database.saveAs(nowhere.c_str(), &error), Bvad::eFileAccessErr);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"plan.dwg", "taken.dwg"}))
      << "no temporary file is left";
  EXPECT_EQ(readText(path), before);
  BvString fileName;
  EXPECT_EQ(database.getFilename(fileName), Bvad::eOk);
  EXPECT_EQ(fileName, path) << "a failed save keeps the file name";
}

TEST_F(DrawingFileTest, NumberNoFileCanHoldFailsTheSave) {
  const std::wstring path = saved();
  const std::string before = readText(path);
  // The host's own entities refuse such numbers; a module's class may still hold one.
  auto shape = std::make_unique<TestShape>();
  BvArray<BvGePoint3d> corners;
  // One coordinate that is not a number is enough. JSON has no form for it, so the save has to
  // give up, and it must do so before it replaces the good file at the same path.
  corners.append({std::nan(""), 0, 0});
  shape->setCorners(corners);
  append(modelSpaceOf(database), shape.release());
  BvString error;
  EXPECT_EQ(database.saveAs(path.c_str(), &error), Bvad::eInvalidInput);
  EXPECT_NE(bvToUtf8(error).find("member 'corners' is not a finite number"), std::string::npos)
      << bvToUtf8(error);
  EXPECT_EQ(readText(path), before);
}

TEST_F(DrawingFileTest, NumbersDoNotDependOnTheLocale) {
  const std::filesystem::path locales = folder.path() / "locales";
  std::filesystem::create_directory(locales);
  // The locale is built in the test's own folder, so the test does not depend on which locales are
  // installed; LOCPATH makes the C library look there. Where the locale cannot be built, the test
  // is skipped.
  const std::string make =
      "localedef -i de_DE -f UTF-8 " + (locales / "de_DE.UTF-8").string() + " 2>/dev/null";
  if (std::system(make.c_str()) != 0)
    GTEST_SKIP() << "cannot make a de_DE locale";
  ::setenv("LOCPATH", locales.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  // German writes a decimal comma, so a number formatted through the locale would appear as 0,5.
  // Saving and reading both run under it, as either could go wrong alone.
  const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));

  const std::wstring path = saved();
  BvDbDatabase read(false);
  const Bvad::ErrorStatus status = read.readDwgFile(path.c_str());

  // The locales are put back before the first check on the results, since a failed ASSERT leaves
  // the test at once and the tests after it would run with a decimal comma.
  std::locale::global(previous);
  std::setlocale(LC_ALL, "C");
  ::unsetenv("LOCPATH");
  // The point is the decimal mark of the line's start x, 0.5, and the comma after it separates it
  // from the next coordinate.
  EXPECT_NE(readText(path).find("0.5,"), std::string::npos) << readText(path);
  ASSERT_EQ(status, Bvad::eOk);
  BvDbObjectPointer<BvDbLine> line(idOf(read, lineId), BvDb::kForRead);
  EXPECT_EQ(line->startPoint(), BvGePoint3d(0.5, 1.25, 0));
}

TEST_F(DrawingFileTest, MissingFileAndFolderAreReported) {
  BvDbDatabase read(false);
  BvString error;
  EXPECT_EQ(read.readDwgFile(folder.file("none.dwg").c_str(), &error), Bvad::eFileNotFound);
  EXPECT_NE(error.find(L"none.dwg: "), BvString::npos);
  // The path exists but is a folder, so the status differs from that of a missing file.
  EXPECT_EQ(read.readDwgFile(folder.path().wstring().c_str(), &error), Bvad::eFileAccessErr)
      << bvToUtf8(error);
  // Made with the default argument, this database already has its standard contents. The file is
  // good, so the refusal is due to the database alone.
  BvDbDatabase notEmpty;
  const std::wstring path = saved();
  EXPECT_EQ(notEmpty.readDwgFile(path.c_str(), &error), Bvad::eInvalidInput);
}

// The first object record of that class (and name, when given).
Json::Value& recordOf(Json::Value& root, const char* className, const char* name = nullptr) {
  // The name is looked up in the record's fields. The result is a reference into root, so callers
  // edit the drawing through it. When nothing matches, the test is marked as failed and a shared
  // empty value is returned, because a reference has to refer to something.
  for (Json::Value& record : root["objects"])
    if (record["class"].asString() == className &&
        (name == nullptr || record["fields"]["name"].asString() == name))
      return record;
  ADD_FAILURE() << "no object of class " << className;
  static Json::Value none;
  return none;
}

TEST_F(DrawingFileTest, ATextStyleStoredWithAFaceAndShapeFontsReadsAsStored) {
  const std::wstring path = saved();
  Json::Value root = parseJson(readText(path));
  // The edit is made in the file because the point is how the reader treats a style that holds a
  // face and shape fonts together: it must drop neither.
  Json::Value& fields = recordOf(root, "BvDbTextStyleTableRecord", "Standard")["fields"];
  fields["typeface"] = "Face";
  fields["fileName"] = "uni.shx";
  fields["bigFontFileName"] = "big.shx";
  writeText(path, toText(root));

  BvDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(path.c_str()), Bvad::eOk);
  BvDbObjectId styleId;
  {
    BvDbObjectPointer<BvDbTextStyleTable> styles(read.textStyleTableId(), BvDb::kForRead);
    ASSERT_EQ(styles->getAt(kBvDbStandardTextStyle, styleId), Bvad::eOk);
  }
  BvDbObjectPointer<BvDbTextStyleTableRecord> style(styleId, BvDb::kForRead);
  ASSERT_TRUE(style);
  BvString face;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0, family = 0;
  ASSERT_EQ(style->font(face, bold, italic, charset, pitch, family), Bvad::eOk);
  EXPECT_EQ(face, L"Face");
  EXPECT_EQ(style->fileName(), L"uni.shx");
  EXPECT_EQ(style->bigFontFileName(), L"big.shx");
}

std::string deepNesting() {
  // The brackets are balanced, so the text is correct JSON and only its depth of 5000 arrays makes
  // the reader refuse it.
  return "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
}

// A broken drawing file: text of its own, or a change to a good file, and what the message says.
struct BrokenFile {
  // Shown by SCOPED_TRACE when the case fails.
  const char* name;
  // Gets the text of a good drawing file and returns the text to write; a case may ignore what it
  // is given.
  std::function<std::string(const std::string& good)> text;
  // A part of the error message, searched for anywhere in it.
  const char* expected;
};

// Each call parses good anew, so the change of one case cannot leak into the next. The result is
// written by the JSON writer and is therefore well formed, which means the reader has to object to
// the contents.
std::function<std::string(const std::string&)> changed(std::function<void(Json::Value&)> change) {
  return [change](const std::string& good) {
    Json::Value root = parseJson(good);
    change(root);
    return toText(root);
  };
}

// Ignores the good file. The text is kept as a std::string, so it may contain zero bytes: the
// binary case gives its length, 10, explicitly, where a plain literal would end after the 6
// characters before the first zero.
std::function<std::string(const std::string&)> literal(std::string text) {
  return [text](const std::string&) { return text; };
}

TEST_F(DrawingFileTest, BrokenFilesAreRefusedWithOneClearLine) {
  // The first cases are texts that fail as JSON or as a drawing of this format; the later ones are
  // well formed and break one rule each, from the members at the top level down to owners, lists
  // and layouts.
  const BrokenFile cases[] = {
      {"empty", literal(""), "the file is empty"},
      {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); },
       "not valid JSON"},
      {"binary", literal(std::string("AC1032\0\0\x01\xff", 10)),
       "is not a drawing of this viewer (a binary file)"},
      {"text", literal("hello"), "is not a drawing of this viewer (not a JSON object)"},
      {"trailing garbage", [](const std::string& good) { return good + "}"; }, "not valid JSON"},
      {"deep nesting", literal(deepNesting()), "not valid JSON"},
      {"array root", literal("[]"), "not a JSON object"},
      {"scalar root", literal("5"), "not a JSON object"},
      {"duplicate key", literal(R"({"format":"bvad-drawing","objects":[],"format":"x"})"),
       "duplicate key \"format\""},
      {"duplicate key in an object record",
       [](const std::string& good) {
         // A Json::Value cannot hold a key twice, so the second "class" is inserted into the text.
         // replace with a length of 0 inserts without removing anything, here just before the
         // first "handle".
         std::string text = good;
         text.replace(text.find("\"handle\""), 0, "\"class\":\"BvDbLine\",");
         return text;
       },
       "duplicate key \"class\""},
      {"number ending in a point", literal(R"({"version":2.})"), "not valid JSON"},
      {"number with a leading zero", literal(R"({"version":-01})"), "not valid JSON"},
      {"minus alone", literal(R"({"version":-})"), "not valid JSON"},
      {"raw control character in a string", literal("{\"format\":\"a\tb\"}"), "not valid JSON"},
      {"number out of range", literal(R"({"version":1e400})"), "not valid JSON"},
      {"other format", changed([](Json::Value& r) { r["format"] = "other"; }),
       "is not a drawing of this viewer (a JSON file whose \"format\" is not \"bvad-drawing\")"},
      {"no format", changed([](Json::Value& r) { r.removeMember("format"); }),
       "is not a drawing of this viewer (a JSON file without the member \"format\")"},
      {"format version", changed([](Json::Value& r) { r["formatVersion"] = 2; }),
       "'formatVersion'"},
      {"newer version", changed([](Json::Value& r) { r["version"] = 99; }),
       "newer than this host's"},
      {"version as text", changed([](Json::Value& r) { r["version"] = "26"; }), "'version'"},
      {"no handle seed", changed([](Json::Value& r) { r.removeMember("handseed"); }), "'handseed'"},
      {"objects not an array", changed([](Json::Value& r) { r["objects"] = 1; }), "'objects'"},
      {"object not an object", changed([](Json::Value& r) { r["objects"].append(3); }),
       "is not a JSON object"},
      {"bad handle", changed([](Json::Value& r) { recordOf(r, "BvDbLine")["handle"] = "XYZ"; }),
       "'handle'"},
      {"handle twice", changed([](Json::Value& r) {
         // Both records stay complete; only the handle they now share is wrong.
         recordOf(r, "BvDbCircle")["handle"] = recordOf(r, "BvDbLine")["handle"];
       }),
       "used twice"},
      {"handle beyond seed", changed([](Json::Value& r) { r["handseed"] = "2"; }),
       "not below the handle seed"},
      {"fingerprint not a GUID", changed([](Json::Value& r) { r["fingerprint"] = "{123}"; }),
       "member 'fingerprint' is not a GUID"},
      {"revision not a text", changed([](Json::Value& r) { r["revision"] = 7; }),
       "member 'revision' is not a GUID"},
      {"class not creatable",
       changed([](Json::Value& r) { recordOf(r, "BvDbLine")["class"] = "BvRxDictionary"; }),
       "cannot be created"},
      {"member missing", changed([](Json::Value& r) {
         recordOf(r, "BvDbLine")["fields"].removeMember("startPoint");
       }),
       "member 'startPoint' is missing"},
      {"member of wrong type",
       changed([](Json::Value& r) { recordOf(r, "BvDbLine")["fields"]["startPoint"] = "0,0"; }),
       "member 'startPoint' is not a point"},
      {"colour out of range",
       changed([](Json::Value& r) { recordOf(r, "BvDbLine")["fields"]["color"] = 300; }),
       "'color' is out of range"},
      {"reference to nothing",
       changed([](Json::Value& r) { recordOf(r, "BvDbLine")["fields"]["layer"] = "1"; }),
       "'layer' is not a reference to objects of class BvDbLayerTableRecord"},
      {"owner unknown", changed([](Json::Value& r) { recordOf(r, "BvDbLine")["owner"] = "FFFF"; }),
       "its owner"},
      {"owner not the lister", changed([](Json::Value& r) {
         // The layer table exists and could be resolved, but the model space is the object that
         // lists the line, so owner and list disagree.
         recordOf(r, "BvDbLine")["owner"] = recordOf(r, "BvDbLayerTable")["handle"];
       }),
       "which lists it"},
      {"entity not listed", changed([](Json::Value& r) {
         // The circle still names Door as its owner but no longer appears in any list.
         recordOf(r, "BvDbBlockTableRecord", "Door")["fields"]["entities"].clear();
       }),
       "is not listed"},
      {"entity listed twice", changed([](Json::Value& r) {
         // The circle's handle is in the list already, so this makes a second entry for the same
         // entity.
         recordOf(r, "BvDbBlockTableRecord", "Door")["fields"]["entities"].append(
             recordOf(r, "BvDbCircle")["handle"]);
       }),
       "listed twice"},
      {"record name twice", changed([](Json::Value& r) {
         // "0" is the name of a layer the drawing already has, which gives the layer table two
         // records of one name.
         recordOf(r, "BvDbLayerTableRecord", "Walls")["fields"]["name"] = "0";
       }),
       "used twice"},
      {"no model space", changed([](Json::Value& r) {
         recordOf(r, "BvDbBlockTableRecord", "*Model_Space")["fields"]["name"] = "M";
       }),
       "*Model_Space"},
      {"layout not bound back", changed([](Json::Value& r) {
         // Layout1 now points to Door, while the record of Door does not point back; the reader
         // checks the binding from both sides.
         recordOf(r, "BvDbLayout", "Layout1")["fields"]["block"] =
             recordOf(r, "BvDbBlockTableRecord", "Door")["handle"];
       }),
       "does not name it as its layout"},
      {"layout listed under another name", changed([](Json::Value& r) {
         // Changes only the name under which the dictionary lists the layout; the layout's own
         // record keeps its name, so the two no longer match.
         recordOf(r, "BvDbDictionary")["fields"]["names"][1] = "Sheet";
       }),
       "not by its name"},
      {"current layout not a layout",
       changed([](Json::Value& r) { r["currentLayout"] = r["layerTable"]; }), "'currentLayout'"},
      {"root of wrong class", changed([](Json::Value& r) { r["blockTable"] = r["layerTable"]; }),
       "'blockTable'"},
  };
  const std::string good = readText(saved());
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring path = folder.file("broken.dwg");
    const std::string text = c.text(good);
    writeText(path, text);
    // A fresh database for each case: readDwgFile needs an empty one, and the null block table id
    // expected below shows that a refused file leaves nothing half read behind.
    BvDbDatabase read(false);
    BvString error;
    EXPECT_EQ(read.readDwgFile(path.c_str(), &error), Bvad::eBadDwgFile);
    // The message has to begin with the path and, as checked below, contain no line break, so that
    // it can be shown as a single line.
    EXPECT_EQ(error.rfind(path, 0), 0u) << bvToUtf8(error);
    EXPECT_NE(bvToUtf8(error).find(c.expected), std::string::npos) << bvToUtf8(error);
    EXPECT_EQ(error.find(L'\n'), BvString::npos) << bvToUtf8(error);
    EXPECT_TRUE(read.blockTableId().isNull()) << "the database stays empty";
    EXPECT_EQ(readText(path), text) << "reading changes nothing on disk";
  }
}

// An entity record of a kind, as another writer (the importer) writes it: its class, its members
// (entity members other than layer, linetype, colour and visibility included) and, for a block
// reference, the records it owns.
struct EntityKind {
  const char* name;
  // Written to the record as its class, and later compared with the class name of the object that
  // was read.
  const char* className;
  // A JSON object in which the handles are still placeholders. A save leaves out optional members
  // that have their default, while the round trip expects each member given here in the new file,
  // so optional members should have other values.
  const char* fields;
};

// "DOOR" stands for the handle of the block "Door", "ATTR" for the attribute's, "WALLS" for the
// layer's.
const EntityKind kEntityKinds[] = {
    {"arc", "BvDbArc", R"({"center":[1.5,2.0,0.0],"radius":3.5,"startAngle":0.25,"endAngle":4.5})"},
    {"elliptical arc", "BvDbEllipse",
     R"({"center":[0.0,1.0,0.0],"majorAxis":[4.0,3.0,0.0],"ratio":0.5,"startParam":0.5,
         "endParam":6.0})"},
    {"rational spline", "BvDbSpline",
     R"({"degree":3,"controlPoints":[[0.0,0.0,0.0],[1.0,2.0,0.0],[3.0,2.0,0.0],[4.0,0.0,0.0]],
         "knots":[0.0,0.0,0.0,0.0,1.0,1.0,1.0,1.0],"weights":[1.0,2.0,2.0,1.0],
         "fitPoints":[[0.0,0.0,0.0],[4.0,0.0,0.0]],"closed":false})"},
    {"point", "BvDbPoint", R"({"position":[5.0,5.0,0.0]})"},
    {"polyline with bulges and widths", "BvDbPolyline",
     R"({"points":[[0.0,0.0,0.0],[10.0,0.0,0.0],[10.0,5.0,0.0]],"closed":true,
         "bulges":[0.0,1.0,-0.5],"startWidths":[0.0,2.0,0.5],"endWidths":[0.0,1.0,0.5]})"},
    {"aligned, stretched and slanted text", "BvDbText",
     R"({"position":[1.0,1.0,0.0],"text":"ABC","height":2.0,"rotation":0.5,"textStyle":"0",
         "widthFactor":0.75,"oblique":0.25,"horizontalMode":1,"verticalMode":3,
         "alignmentPoint":[3.0,1.0,0.0]})"},
    {"multi-line text", "BvDbMText",
     R"({"location":[0.0,20.0,0.0],"text":"첫 문단\nsecond paragraph","height":2.5,"width":30.0,
         "attachment":5,"rotation":0.0,"textStyle":"0","lineSpacing":1.5})"},
    {"formatted multi-line text", "BvDbMText",
     R"({"location":[0.0,40.0,0.0],"text":"굵은 1/2","height":2.5,"width":30.0,"attachment":1,
         "rotation":0.5,"textStyle":"0","lineSpacing":1.0,
         "runs":[{"text":"굵은","x":0.0,"y":-2.5,"height":2.5,"face":"NanumGothic","bold":true},
                 {"text":"1","x":6.0,"y":-1.0,"height":1.5,"italic":true,"widthFactor":0.8,
                  "oblique":0.2,"color":1},
                 {"text":"2","x":6.0,"y":-3.5,"height":1.5,"trueColor":255}],
         "strokes":[{"from":[6.0,-1.5,0.0],"to":[7.0,-1.5,0.0],"color":1}]})"},
    {"hatch with a round hole", "BvDbHatch",
     R"({"loops":[[[0.0,0.0,0.0],[10.0,0.0,0.0],[10.0,10.0,0.0],[0.0,10.0,0.0]],
                  [[4.0,5.0,0.0],[6.0,5.0,0.0]]],"bulges":[[],[1.0,1.0]]})"},
    {"solid", "BvDbSolid",
     R"({"corners":[[0.0,0.0,0.0],[2.0,0.0,0.0],[2.0,2.0,0.0],[0.0,2.0,0.0]]})"},
    {"face with a hidden edge", "BvDbFace",
     R"({"corners":[[0.0,0.0,0.0],[2.0,0.0,0.0],[1.0,2.0,0.0]],"hiddenEdges":2})"},
    {"line of its own colour, linetype scale and weight", "BvDbLine",
     R"({"startPoint":[0.0,0.0,0.0],"endPoint":[1.0,1.0,0.0],"trueColor":3368601,
         "linetypeScale":2.5,"weight":50})"},
    {"viewport turned, clipped, a layer frozen, its view not shown", "BvDbViewport",
     R"({"center":[200.0,150.0,0.0],"width":100.0,"height":80.0,"viewCenter":[50.0,40.0,0.0],
         "viewHeight":40.0,"twist":0.5,"frozenLayers":["WALLS"],
         "clip":[[150.0,110.0,0.0],[250.0,110.0,0.0],[200.0,190.0,0.0]],"viewShown":false})"},
    {"hatch of a pattern with dashes and dots", "BvDbHatch",
     R"({"loops":[[[0.0,0.0,0.0],[10.0,0.0,0.0],[10.0,10.0,0.0]]],"bulges":[[]],
         "pattern":[[0.75,1.0,2.0,-2.0,2.0,3.0,-1.0,0.0,-1.0],[1.5,0.0,0.0,3.0,0.25]]})"},
    {"wipeout", "BvDbWipeout", R"({"frame":[[0.0,0.0,0.0],[4.0,0.0,0.0],[4.0,2.0,0.0]]})"},
    {"raster image named by another machine's path", "BvDbRasterImage",
     R"({"file":"C:\\plans\\사진.png","corner":[1.0,2.0,0.0],"width":[40.0,10.0,0.0],
         "height":[-5.0,20.0,0.0],"clip":[[1.0,2.0,0.0],[41.0,12.0,0.0],[1.0,22.0,0.0]]})"},
    {"block array with an attribute", "BvDbBlockReference",
     R"({"block":"DOOR","position":[7.0,7.0,0.0],"rotation":0.0,"scale":[1.0,1.0,1.0],
         "columns":3,"rows":2,"columnSpacing":5.0,"rowSpacing":-4.0,"attributes":["ATTR"]})"},
    {"attribute", "BvDbAttribute",
     R"({"position":[7.0,9.0,0.0],"text":"D-1","height":1.0,"rotation":0.0,"textStyle":"0",
         "tag":"NUMBER"})"},
};

// The search goes on from the start of the replacement, not from behind it, so to must not contain
// from, or the loop would never end. The callers insert hexadecimal handles, which cannot contain
// DOOR, ATTR or WALLS.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
    text.replace(at, from.size(), to);
  return text;
}

// The drawing's file with one entity of each kind in model space (the attribute owned by the
// block array), the layer "Walls" frozen with a true colour and a line weight, the layout
// "Layout1" with a paper size and the drawing's linetype scale; fields gets each kind's fields.
std::string withEveryKind(const std::string& good, std::vector<Json::Value>* fields = nullptr) {
  Json::Value root = parseJson(good);
  // A copy of the fields of the fixture's line, which supplies the members that entities have in
  // common, such as the layer.
  const Json::Value base = recordOf(root, "BvDbLine")["fields"];
  const std::string modelSpace =
      recordOf(root, "BvDbBlockTableRecord", "*Model_Space")["handle"].asString();
  const std::string door = recordOf(root, "BvDbBlockTableRecord", "Door")["handle"].asString();
  const std::string wallsLayer =
      recordOf(root, "BvDbLayerTableRecord", "Walls")["handle"].asString();
  // Handles and the seed are stored as hexadecimal text, hence the base of 16.
  const std::uint64_t seed = std::stoull(root["handseed"].asString(), nullptr, 16);
  // The seed is the first free handle, as used ones lie below it. With a seed of 2A (42) the 18
  // kinds get 2A to 3B, and the new seed is 3C (60).
  const auto handleOf = [seed](std::size_t index) {
    return bvToUtf8(BvDbHandle(seed + index).toString());
  };
  const std::size_t count = std::size(kEntityKinds);
  root["handseed"] = handleOf(count);
  // A reference to the list inside root, so the handles appended in the loop go straight into the
  // drawing's model space.
  Json::Value& entities =
      recordOf(root, "BvDbBlockTableRecord", "*Model_Space")["fields"]["entities"];
  // Filled when the loop passes the block reference and read when it reaches the attribute, so the
  // attribute has to come after the reference in kEntityKinds.
  std::string reference;
  for (std::size_t i = 0; i < count; ++i) {
    const EntityKind& kind = kEntityKinds[i];
    const bool isAttribute = std::string(kind.className) == "BvDbAttribute";
    Json::Value record;
    record["class"] = kind.className;
    record["handle"] = handleOf(i);
    // ATTR becomes the handle of index count - 1, so the attribute has to stay the last row of the
    // table; a new kind belongs before it.
    Json::Value own = parseJson(
        replaced(replaced(replaced(kind.fields, "DOOR", door), "ATTR", handleOf(count - 1)),
                 "WALLS", wallsLayer));
    // Handed out with the placeholders already replaced, so the caller can compare it directly
    // with what a later save writes.
    if (fields != nullptr)
      fields->push_back(own);
    // The common members come first and the kind's own are laid over them. The two points belong
    // to a line only and are removed; the row for the line brings its own back.
    Json::Value all = base;
    all.removeMember("startPoint");
    all.removeMember("endPoint");
    // The fixture's line is invisible, and the copied fields would pass that on to every kind.
    all["visible"] = true;
    for (const std::string& member : own.getMemberNames())
      all[member] = own[member];
    record["fields"] = all;
    if (std::string(kind.className) == "BvDbBlockReference")
      reference = handleOf(i);
    // The attribute belongs to the block reference, which lists it in its "attributes"; the model
    // space must not list it as well, so it is kept out of entities below.
    record["owner"] = isAttribute ? reference : modelSpace;
    if (!isAttribute)
      entities.append(handleOf(i));
    root["objects"].append(record);
  }
  // From here on the layer, the layout and the drawing itself get values for members that a save
  // leaves out at their defaults, so that the round trip covers these too.
  Json::Value& walls = recordOf(root, "BvDbLayerTableRecord", "Walls")["fields"];
  walls["frozen"] = true;
  walls["trueColor"] = 0x123456;
  walls["weight"] = 35;
  Json::Value paper(Json::arrayValue);
  paper.append(594.0);
  paper.append(420.0);
  recordOf(root, "BvDbLayout", "Layout1")["fields"]["paperSize"] = paper;
  root["ltscale"] = 2.5;
  root["psltscale"] = false;
  root["lineWeightDisplay"] = true;
  return toText(root);
}

TEST_F(DrawingFileTest, EveryKindAndOptionalMemberReadsAndWritesBackAsItWas) {
  const std::wstring path = saved();
  std::vector<Json::Value> written;
  // written receives the fields of each kind in the order of kEntityKinds, so one index serves
  // both below.
  const std::string text = withEveryKind(readText(path), &written);
  writeText(path, text);
  BvDbDatabase read(false);
  BvString error;
  ASSERT_EQ(read.readDwgFile(path.c_str(), &error), Bvad::eOk) << bvToUtf8(error);
  const std::wstring again = folder.file("again.dwg");
  ASSERT_EQ(read.saveAs(again.c_str(), &error), Bvad::eOk) << bvToUtf8(error);

  Json::Value source = parseJson(text);
  Json::Value result = parseJson(readText(again));
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(kEntityKinds[i].name);
    // withEveryKind appends its records at the end of "objects", so they are the last ones there.
    // With 18 kinds among 30 objects, for example, kind 0 is at index 30 - 18 + 0 = 12.
    const Json::Value& handle = source["objects"][static_cast<Json::ArrayIndex>(
        source["objects"].size() - written.size() + i)]["handle"];
    BvDbObjectId id;
    ASSERT_EQ(
        read.getBvDbObjectId(id, false, BvDbHandle(std::stoull(handle.asString(), nullptr, 16))),
        Bvad::eOk);
    BvDbObjectPointer<BvDbObject> object(id, BvDb::kForRead);
    // The comparison of members cannot show this: a record of an unknown class is written back
    // unchanged, so it would pass even if the host did not understand the kind.
    EXPECT_EQ(bvToUtf8(object->isA()->name()), kEntityKinds[i].className)
        << "read as its class, not kept as a proxy";
    // Looked up by handle, so the test does not depend on the order in which the save writes the
    // objects.
    const Json::Value* record = nullptr;
    for (const Json::Value& candidate : result["objects"])
      if (candidate["handle"] == handle)
        record = &candidate;
    ASSERT_NE(record, nullptr);
    // Compares the members the kind names; a missing one reads as null and differs, and its name
    // is printed with the failure.
    for (const std::string& member : written[i].getMemberNames())
      EXPECT_EQ((*record)["fields"][member], written[i][member]) << member;
  }
  // All fields of the layer are compared, so the frozen state, true colour and line weight must
  // come back and nothing may be added.
  EXPECT_EQ(recordOf(result, "BvDbLayerTableRecord", "Walls")["fields"],
            recordOf(source, "BvDbLayerTableRecord", "Walls")["fields"]);
  EXPECT_EQ(recordOf(result, "BvDbLayout", "Layout1")["fields"]["paperSize"],
            recordOf(source, "BvDbLayout", "Layout1")["fields"]["paperSize"]);
  EXPECT_EQ(result["ltscale"], 2.5);
  EXPECT_EQ(result["psltscale"], false);
  EXPECT_EQ(result["lineWeightDisplay"], true);
}

TEST_F(DrawingFileTest, DefaultsOfTheOptionalMembersAreNotWritten) {
  const Json::Value root = parseJson(readText(saved()));
  for (const Json::Value& record : root["objects"]) {
    // "visible" marks the record of an entity. The distinction matters for widthFactor alone,
    // which records that are not entities may contain; in an entity it has to be absent at its
    // default.
    const bool isEntity = record["fields"].isMember("visible");
    for (const char* member :
         {"trueColor", "linetypeScale", "weight", "frozen", "bulges", "startWidths", "widthFactor",
          "oblique", "horizontalMode", "columns", "attributes", "paperSize", "twist",
          "frozenLayers", "clip", "viewShown", "pattern"})
      EXPECT_FALSE(record["fields"].isMember(member) &&
                   (isEntity || std::string(member) != "widthFactor"))
          << record["class"] << " " << member;
  }
  // The drawing's own optional settings are members of the top level, not of an object, so the
  // loop above does not reach them.
  EXPECT_FALSE(root.isMember("ltscale"));
  EXPECT_FALSE(root.isMember("psltscale"));
  EXPECT_FALSE(root.isMember("lineWeightDisplay"));
}

TEST_F(DrawingFileTest, AttributesMoveWithTheirReferenceAndStayItsOwn) {
  const std::wstring path = saved();
  writeText(path, withEveryKind(readText(path)));
  BvDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(path.c_str()), Bvad::eOk);
  // The model space holds two references to Door, and the one from the fixture has no attributes,
  // so the search takes the one that has some. openStatus is asked first because entities of other
  // classes do not open as a block reference.
  BvDbObjectId referenceId;
  for (BvDbObjectId id :
       BvDbObjectPointer<BvDbBlockTableRecord>(modelSpaceOf(read), BvDb::kForRead)->entityIds())
    if (BvDbObjectPointer<BvDbBlockReference>(id, BvDb::kForRead).openStatus() == Bvad::eOk &&
        !BvDbObjectPointer<BvDbBlockReference>(id, BvDb::kForRead)->attributeIds().empty())
      referenceId = id;
  ASSERT_FALSE(referenceId.isNull());
  std::vector<BvDbObjectId> attributes;
  {
    BvDbObjectPointer<BvDbBlockReference> reference(referenceId, BvDb::kForWrite);
    attributes = reference->attributeIds();
    ASSERT_EQ(attributes.size(), 1u);
    // The attribute starts at (7, 9, 0) and the move adds 10 to x. Only the reference is
    // transformed here, so the position (17, 9, 0) expected below must come from the reference
    // moving its attribute along.
    EXPECT_EQ(reference->transformBy(BvGeMatrix3d::translation({10, 0, 0})), Bvad::eOk);
    // A copy of the reference, appended beside it, owns no attribute of the original.
    std::unique_ptr<BvRxObject> copy(reference->clone());
    reference.close();
    // append hands the copy to the database, so the unique_ptr has to give it up first.
    auto* copied = static_cast<BvDbBlockReference*>(copy.release());
    append(modelSpaceOf(read), copied);
  }
  {
    BvDbObjectPointer<BvDbAttribute> attribute(attributes[0], BvDb::kForRead);
    EXPECT_EQ(attribute->tag(), L"NUMBER");
    EXPECT_EQ(attribute->position(), BvGePoint3d(17, 9, 0)) << "moved with its reference";
  }
  const std::wstring again = folder.file("again.dwg");
  BvString error;
  ASSERT_EQ(read.saveAs(again.c_str(), &error), Bvad::eOk) << bvToUtf8(error);
  // The reader refuses an attribute listed by a reference that is not its owner. If the copy still
  // listed the attribute of the original, this second reading would fail.
  BvDbDatabase reread(false);
  EXPECT_EQ(reread.readDwgFile(again.c_str(), &error), Bvad::eOk) << bvToUtf8(error);
}

TEST_F(DrawingFileTest, BrokenMembersOfTheNewKindsAreRefused) {
  // The return type is spelled out because a lambda would otherwise return a copy, and the changes
  // of the cases would never reach root. Where a class occurs more than once, the first record is
  // meant: for BvDbHatch that is the one with two loops.
  const auto fieldsOf = [](Json::Value& root, const char* className) -> Json::Value& {
    return recordOf(root, className)["fields"];
  };
  const auto arrayOfDoors = [](Json::Value& root) -> Json::Value& {
    // Searched by member and not by class, since the fixture's reference to Door comes earlier and
    // has no attributes. isMember only looks, whereas operator[] would add an empty member to each
    // record it is asked about.
    for (Json::Value& record : root["objects"])
      if (record["fields"].isMember("attributes"))
        return record["fields"];
    ADD_FAILURE() << "no reference with attributes";
    static Json::Value none;
    return none;
  };
  const auto formattedText = [](Json::Value& root) -> Json::Value& {
    // There are two multi-line texts and only the second has runs, so the class name would lead to
    // the wrong one.
    for (Json::Value& record : root["objects"])
      if (record["fields"].isMember("runs"))
        return record["fields"];
    ADD_FAILURE() << "no formatted text";
    static Json::Value none;
    return none;
  };
  // Most changes go just past a limit. The spline has 4 control points of degree 3 and needs 4 + 3
  // + 1 = 8 knots, so cutting them to 7 is one too few; 0x1000000 is the first number that does
  // not fit into 24 bits.
  const BrokenFile cases[] = {
      {"bulges not one per point",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbPolyline")["bulges"].append(0.5); }),
       "'bulges' is not one number per point"},
      {"negative width",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbPolyline")["startWidths"][1] = -1.0; }),
       "'startWidths' or 'endWidths'"},
      {"knots too few",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbSpline")["knots"].resize(7); }),
       "'knots' are not as many"},
      {"ellipse ratio above 1",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbEllipse")["ratio"] = 1.5; }), "'ratio'"},
      {"attachment 10",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbMText")["attachment"] = 10; }),
       "'attachment' is out of range"},
      {"run of no height",
       changed([&](Json::Value& r) { formattedText(r)["runs"][0]["height"] = 0.0; }),
       "member 'runs' record 0: a height"},
      {"stroke without its end",
       changed([&](Json::Value& r) { formattedText(r)["strokes"][0].removeMember("to"); }),
       "member 'strokes' record 0: member 'to' is missing"},
      {"hatch bulges not per loop",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbHatch")["bulges"].resize(1); }),
       "'bulges' is not one array per loop"},
      {"pattern line without its offset", changed([&](Json::Value& r) {
         // Four numbers, one fewer than the five a pattern line needs. The first hatch has no
         // pattern of its own, so the append creates the array with this line as its only entry.
         Json::Value line(Json::arrayValue);
         for (const double number : {0.0, 1.0, 2.0, 3.0})
           line.append(number);
         fieldsOf(r, "BvDbHatch")["pattern"].append(line);
       }),
       "'pattern' has a line of fewer than 5 numbers"},
      {"wipeout of two points",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbWipeout")["frame"].resize(2); }),
       "'frame' is not 3 or more points"},
      {"image clipped to two points",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbRasterImage")["clip"].resize(2); }),
       "'clip' is not 3 or more points"},
      {"image without its file",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbRasterImage").removeMember("file"); }),
       "'file'"},
      {"line weight display not a boolean",
       changed([&](Json::Value& r) { r["lineWeightDisplay"] = 1; }),
       "'lineWeightDisplay' is not a boolean"},
      {"two corners",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbSolid")["corners"].resize(2); }),
       "'corners' is not 3 or 4 points"},
      {"true colour beyond 24 bits",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbArc")["trueColor"] = 0x1000000; }),
       "'trueColor' is out of range"},
      {"layer weight by layer", changed([&](Json::Value& r) {
         // A weight that defers to the layer makes no sense on the layer itself, so the reader
         // refuses here a value named after that meaning.
         recordOf(r, "BvDbLayerTableRecord", "Walls")["fields"]["weight"] = -1;
       }),
       "'weight' of a layer"},
      {"paper of one side", changed([&](Json::Value& r) {
         // Leaves the 594 and drops the 420.
         recordOf(r, "BvDbLayout", "Layout1")["fields"]["paperSize"].resize(1);
       }),
       "'paperSize'"},
      {"linetype scale zero", changed([&](Json::Value& r) { r["ltscale"] = 0.0; }), "'ltscale'"},
      {"paper linetype scale a number", changed([&](Json::Value& r) { r["psltscale"] = 1; }),
       "'psltscale' is not a boolean"},
      {"viewport of no width",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbViewport")["width"] = 0.0; }),
       "'width' or 'height' is not positive"},
      {"viewport showing no height",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbViewport")["viewHeight"] = -1.0; }),
       "'viewHeight' is not positive"},
      {"viewport clipped to a line",
       changed([&](Json::Value& r) { fieldsOf(r, "BvDbViewport")["clip"].resize(2); }),
       "'clip' is not 3 or more points"},
      {"viewport freezing a line", changed([&](Json::Value& r) {
         // The handle belongs to an existing object, so the reference can be resolved; it is the
         // class of the object that is wrong.
         fieldsOf(r, "BvDbViewport")["frozenLayers"][0] = recordOf(r, "BvDbLine")["handle"];
       }),
       "class BvDbLayerTableRecord"},
      {"attribute owned by model space", changed([&](Json::Value& r) {
         // The block reference still lists the attribute, so its list and the owner named here
         // contradict each other.
         recordOf(r, "BvDbAttribute")["owner"] =
             recordOf(r, "BvDbBlockTableRecord", "*Model_Space")["handle"];
       }),
       "which lists it"},
      {"attribute listed by no reference",
       changed([&](Json::Value& r) { arrayOfDoors(r).removeMember("attributes"); }),
       "is not listed"},
      {"attribute reference to a line", changed([&](Json::Value& r) {
         // A line exists under this handle, but the list takes attributes only. The message has to
         // name the class it expected.
         arrayOfDoors(r)["attributes"][0] = recordOf(r, "BvDbLine")["handle"];
       }),
       "'attributes' is not an array of references to objects of class BvDbAttribute"},
  };
  // Built on the file with every kind, because the fixture's drawing has no polyline, spline,
  // hatch or viewport to break.
  const std::string good = withEveryKind(readText(saved()));
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring path = folder.file("broken.dwg");
    writeText(path, c.text(good));
    BvDbDatabase read(false);
    BvString error;
    EXPECT_EQ(read.readDwgFile(path.c_str(), &error), Bvad::eBadDwgFile);
    EXPECT_NE(bvToUtf8(error).find(c.expected), std::string::npos) << bvToUtf8(error);
  }
}

}  // namespace

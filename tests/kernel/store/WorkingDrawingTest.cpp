// The store and the system variables on the host's working drawing.
#include "StoreTestSupport.h"

#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEdView.h>

#include <json/reader.h>

#include <filesystem>

namespace {

// Checks that the drawing system variables and the note file paths follow the host's working
// database, and that the note store chooses between note.b and note.a. The fixtures make a new
// drawing the working database and the titled one also saves it, so the variables and path
// functions find the drawing through the host without being handed it. TearDown resets the working
// database and the view's CVPORT, because both are host state that would otherwise outlive a test.
constexpr char kDrawingName[] = "도면 plan.dwg";
// MD5 of the UTF-8 bytes of kDrawingName.
const BvString kNoteFolderName = NoteFolderName(FromUtf8(kDrawingName));

// A new drawing made the working database; saved into the test's folder where a test needs a
// file name.
class WorkingDrawingTest : public StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The host is given the address of a fixture member, so TearDown has to clear it before the
    // fixture is destroyed.
    bvdbHostApplicationServices()->setWorkingDatabase(&database_);
  }

  void TearDown() override {
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // SpaceVariablesFollowTheLayoutAndTheView expects 2 before it changes anything; a 1 or 3 left
    // by an earlier test would fail it.
    BvEdView::current().setCvport(2);
    StoreTest::TearDown();
  }

  std::string noteFolder() const { return folder_.path() + ToUtf8(kNoteFolderName) + "/"; }

  // A lookup that fails marks the test as failed but does not stop it; the caller then compares
  // the value as bvedGetVar left it.
  static BvResbuf variable(const wchar_t* name) {
    BvResbuf value;
    EXPECT_EQ(bvedGetVar(name, &value), RTNORM) << ToUtf8(name);
    return value;
  }

  BvDbDatabase database_;
  std::string drawingPath_;
};

// The working drawing saved into the test's folder under a Hangul name.
class TitledDrawingTest : public WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    drawingPath_ = folder_.path() + kDrawingName;
    const Bvad::ErrorStatus saved = database_.saveAs(FromUtf8(drawingPath_).c_str());
    if (saved == Bvad::eNotImplemented)
      GTEST_SKIP() << "the host cannot save drawings yet";
    ASSERT_EQ(saved, Bvad::eOk);
  }
};

TEST_F(TitledDrawingTest, DrawingVariablesFollowTheWorkingDatabase) {
  EXPECT_EQ(variable(L"DWGTITLED").int16, 1);
  EXPECT_EQ(variable(L"DWGPREFIX").string, folder_.widePath());
  // Asked for in lower case, unlike the other names: variable names are matched without regard to
  // case.
  EXPECT_EQ(variable(L"dwgname").string, FromUtf8(kDrawingName));
  BvResbuf unknown;
  EXPECT_EQ(bvedGetVar(L"NOSUCHVAR", &unknown), RTERROR);
}

TEST_F(WorkingDrawingTest, UntitledDrawingIsNamedInTheCurrentFolder) {
  EXPECT_EQ(variable(L"DWGTITLED").int16, 0);
  EXPECT_EQ(variable(L"DWGNAME").string, L"Drawing1.dwg");
  // The process-wide current folder is put back before the expectations run, so that a failure
  // cannot leave it inside a folder the fixture deletes.
  const std::filesystem::path current = std::filesystem::current_path();
  std::filesystem::current_path(folder_.path());
  const BvString prefix = variable(L"DWGPREFIX").string;
  const BvString noteFolder = GetNoteFolder();
  std::filesystem::current_path(current);
  // canonical resolves symbolic links in the temporary path, because the current folder is
  // reported in its resolved form.
  EXPECT_EQ(prefix, FromUtf8(std::filesystem::canonical(folder_.path()).string() + "/"));
  EXPECT_EQ(noteFolder, prefix + L"5f9fd121072eec01b9b5c1475fa1ebd7/");
}

TEST_F(WorkingDrawingTest, SpaceVariablesFollowTheLayoutAndTheView) {
  EXPECT_EQ(variable(L"TILEMODE").int16, 1);
  EXPECT_EQ(variable(L"CVPORT").int16, 2);
  BvDbLayoutManager& layouts = *bvdbHostApplicationServices()->layoutManager();
  ASSERT_EQ(layouts.setCurrentLayout(L"Layout1"), Bvad::eOk);
  BvEdView::current().setCvport(1);
  EXPECT_EQ(variable(L"TILEMODE").int16, 0);
  EXPECT_EQ(variable(L"CVPORT").int16, 1);
  BvEdView::current().setCvport(3);
  EXPECT_EQ(variable(L"CVPORT").int16, 3);
  // Nothing sets the view back from 3 here; the switch to Model alone has to make CVPORT read 2
  // again.
  ASSERT_EQ(layouts.setCurrentLayout(L"Model"), Bvad::eOk);
  EXPECT_EQ(variable(L"CVPORT").int16, 2);
}

TEST_F(TitledDrawingTest, NoteFolderAndDataFilePaths) {
  const BvString folder = FromUtf8(noteFolder());
  EXPECT_EQ(GetNoteFolder(), folder);
  EXPECT_EQ(GetDataFilePath(false), folder + L"note.b");
  EXPECT_EQ(GetDataFilePath(true), folder + L"note.a") << "no note.b exists";
  WriteEncodedFile(noteFolder() + "note.b", "[]");
  EXPECT_EQ(GetDataFilePath(true), folder + L"note.b");
  EXPECT_EQ(DataFilePathFor(FromUtf8(drawingPath_)), folder + L"note.b");
}

// The ids differ, 40 here and 41 in kEncodedNotes, so the test can tell which of the two files was
// read.
constexpr char kLegacyNotes[] =
    R"([{"noteType":"QXNotePicture","localId":"40","content":{"content":[{"path":"p.png","fileKey":"k"}]}}])";
constexpr char kEncodedNotes[] = R"([{"noteType":"QXNoteLine","localId":"41"}])";

TEST_F(TitledDrawingTest, LegacyFileIsReadOnlyForTheCurrentDrawingWithoutEncodedFile) {
  WriteBytes(noteFolder() + "note.a", kLegacyNotes);
  NoteStore store;
  const ReadOutcome legacy = store.ReadNoteFile({});
  ASSERT_TRUE(legacy);
  ASSERT_EQ(legacy.notes.records.size(), 1u);
  EXPECT_EQ(legacy.notes.records[0].media().localPaths[0], FromUtf8(noteFolder() + "p.png"));
  ASSERT_EQ(store.DrawingOf(&database_).MediaRecords().size(), 1u);
  EXPECT_EQ(store.HighestNoteId(), 40);
  // The same drawing, but named by its data file path: note.b does not exist yet, and note.a is
  // not taken in its place.
  EXPECT_FALSE(store.ReadNoteFile(DataFilePathFor(FromUtf8(drawingPath_))));

  // Forgets the picture of note.a, so that the empty media records expected below are those of
  // note.b alone, whose only note is a line.
  store.DropDrawing(&database_);
  EXPECT_EQ(store.FindDrawing(&database_), nullptr);

  WriteEncodedFile(noteFolder() + "note.b", kEncodedNotes);
  const ReadOutcome encoded = store.ReadNoteFile({});
  ASSERT_TRUE(encoded);
  ASSERT_EQ(encoded.notes.records.size(), 1u);
  EXPECT_EQ(encoded.notes.records[0].localId, L"41") << "note.b is read when both exist";
  EXPECT_TRUE(store.DrawingOf(&database_).MediaRecords().empty());

  DocumentReadOutcome read = ReadDataDocument(GetDataFilePath(false));
  ASSERT_TRUE(read);
  Json::Value root = std::move(read.document);
  ASSERT_TRUE(WriteDataDocument(GetDataFilePath(false), root));
  EXPECT_FALSE(FileExists(noteFolder() + "note.a")) << "a write of note.b deletes note.a";
}

}  // namespace

// Documents: new, open, save, save as and close with their notifications, and document locks.
#include <bvad/BvDbLine.h>

#include "EditorTestSupport.h"

#include <fstream>
#include <utility>

namespace {

// Each test begins with the unnamed drawing that EditorTest::SetUp opened before it attached the
// reactors and its capture, so recorded() holds just what the test itself caused. Tests act
// through the document manager and then compare its answers with the order of the transcript
// lines.
class DocumentTest : public EditorTest {
protected:
  static BvApDocManager* manager() { return bvDocManagerPtr(); }
  // Looked up afresh on each call, so it follows opens and closes, and it is null once the last
  // document is closed.
  static BvApDocument* current() { return manager()->curDocument(); }

  // Saves the current drawing with one line under name and closes it; answers the file.
  std::wstring savedDrawing(const std::string& name) {
    // This closes the document it saves. Called on the fixture's single drawing it leaves none
    // current, so a test must open or create one before it uses current() or append() again.
    const std::wstring file = folder.file(name);
    append(new BvDbLine({0, 0, 0}, {4, 0, 0}));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a string.
    EXPECT_EQ(manager()->saveDocumentAs(current(), file.c_str()), Bvad::eOk);
    EXPECT_EQ(manager()->closeDocument(current()), Bvad::eOk);
    return file;
  }

  // A member of the fixture, so it is destroyed after TearDown has closed the documents whose
  // files lie in it.
  TemporaryFolder folder;
};

TEST_F(DocumentTest, SavingTellsTheEditorAroundWritingTheFile) {
  const std::wstring file = folder.file("plan.dwg");
  ASSERT_EQ(manager()->saveDocumentAs(current(), file.c_str()), Bvad::eOk);
  // The recorder looks at the disk inside each callback, so the endings in brackets prove that
  // beginSave comes before the file is there and saveComplete after it.
  EXPECT_EQ(recorded(), (std::vector<std::string>{
                            "[editor] beginSave " + bvToUtf8(file) + " (no file yet)",
                            "[editor] saveComplete " + bvToUtf8(file) + " (file exists)"}));
  EXPECT_EQ(BvString(current()->fileName()), file);
  ASSERT_EQ(manager()->saveDocument(current()), Bvad::eOk);
  // The transcript accumulates: two lines from the save under a name and two more from this one,
  // which reuses that name.
  EXPECT_EQ(recorded().size(), 4u);
}

TEST_F(DocumentTest, AFailedWriteAbortsTheSaveWithOneLine) {
  // The folder in this path is not created, so the write fails after beginSave has already gone
  // out. saveAborted then takes the place of saveComplete.
  const std::wstring file = folder.file("missing-folder/plan.dwg");
  EXPECT_NE(manager()->saveDocumentAs(current(), file.c_str()), Bvad::eOk);
  EXPECT_EQ(recorded(),
            (std::vector<std::string>{"[editor] beginSave " + bvToUtf8(file) + " (no file yet)",
                                      "[editor] saveAborted"}));
  EXPECT_EQ(BvString(current()->fileName()), L"");
  EXPECT_NE(transcript().find("plan.dwg"), std::string::npos);
}

TEST_F(DocumentTest, SavingWithoutANameOrReadOnlyIsRefused) {
  EXPECT_EQ(manager()->saveDocument(current()), Bvad::eNotApplicable);
  EXPECT_NE(transcript().find("\nThe drawing has no file name yet"), std::string::npos);
  // The fixture's drawing is closed here, so the read-only one opened next is the current
  // document.
  const std::wstring file = savedDrawing("plan.dwg");
  ASSERT_EQ(manager()->openDocument(file.c_str(), true), Bvad::eOk);
  EXPECT_TRUE(current()->isReadOnly());
  EXPECT_EQ(manager()->saveDocument(current()), Bvad::eNotApplicable);
  EXPECT_NE(transcript().find("is open read-only."), std::string::npos);
  const std::wstring copy = folder.file("copy.dwg");
  // Saving under another name is allowed for a read-only document. It then belongs to the copy and
  // can be written, so both the flag and the name change.
  EXPECT_EQ(manager()->saveDocumentAs(current(), copy.c_str()), Bvad::eOk);
  EXPECT_FALSE(current()->isReadOnly());
  EXPECT_EQ(BvString(current()->fileName()), copy);
}

TEST_F(DocumentTest, OpeningAndClosingNotifyInOrderAndSendModuleMessages) {
  const std::wstring file = savedDrawing("plan.dwg");
  // A capture of its own, started after savedDrawing, keeps the notifications of that save and
  // close out of the exact comparison below.
  BvTranscriptCapture capture;
  BvApDocument* document = nullptr;
  ASSERT_EQ(manager()->openDocument(file.c_str(), false, &document), Bvad::eOk);
  ASSERT_EQ(document, current());
  EXPECT_EQ(database(), document->database());
  EXPECT_EQ(BvString(document->fileName()), file);
  EXPECT_FALSE(document->isReadOnly());
  {
    // The block closes the record again before the document that owns its database is closed.
    BvDbObjectPointer<BvDbBlockTableRecord> space(database()->currentSpaceId(), BvDb::kForRead);
    EXPECT_EQ(space->entityIds().size(), 1u);
  }
  ASSERT_EQ(manager()->closeDocument(document), Bvad::eOk);
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(database(), nullptr);
  std::vector<std::string> lines;
  std::istringstream text(capture.text());
  for (std::string line; std::getline(text, line);)
    lines.push_back(line);
  // The whole text is compared, so an extra line fails too. Message 3 follows documentCreated,
  // when the database is already attached. Message 4 falls between beginDocClose and
  // documentToBeDestroyed, while the document still exists.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"[docs] documentCreateStarted",
                                      "[docs] documentCreated (database)", "[module] message 3",
                                      "[editor] beginDocClose (working)", "[module] message 4",
                                      "[docs] documentToBeDestroyed", "[docs] documentDestroyed"}));
}

TEST_F(DocumentTest, ClosingMakesTheDocumentCurrentBeforeAndAnotherAfter) {
  BvApDocument* first = current();
  BvApDocument* second = nullptr;
  // With the fixture's drawing this makes three documents, and the newest becomes the active one.
  ASSERT_EQ(manager()->newDocument(nullptr, &second), Bvad::eOk);
  BvApDocument* third = nullptr;
  ASSERT_EQ(manager()->newDocument(nullptr, &third), Bvad::eOk);
  EXPECT_EQ(manager()->documentCount(), 3);
  EXPECT_EQ(manager()->mdiActiveDocument(), third);

  // Closing a document that is not current: it is the working one while it closes.
  ASSERT_EQ(manager()->closeDocument(second), Bvad::eOk);
  // The recorder adds "(working)" when the closing database is the working one, although third was
  // current before the call. The prefix filter drops the later [docs] and [module] lines, which
  // would otherwise be last.
  EXPECT_EQ(recorded({"[editor]"}).back(), "[editor] beginDocClose (working)");
  EXPECT_EQ(current(), third);
  ASSERT_EQ(manager()->closeDocument(third), Bvad::eOk);
  // Closing the current document itself hands over to one that remains, and the working database
  // moves with it.
  EXPECT_EQ(current(), first);
  EXPECT_EQ(database(), first->database());
  EXPECT_EQ(manager()->closeDocument(third), Bvad::eInvalidInput);

  std::vector<BvApDocument*> walked;
  for (auto it = manager()->newBvApDocumentIterator(); !it->done(); it->step())
    walked.push_back(it->document());
  EXPECT_EQ(walked, std::vector<BvApDocument*>{first});
}

TEST_F(DocumentTest, AFileThatCannotBeReadGivesOneLineAndNoDocument) {
  const std::wstring garbage = folder.file("garbage.dwg");
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is opened as a drawing.
  std::ofstream(bvToUtf8(garbage)) << "not a drawing";
  const std::wstring files[] = {garbage, folder.file("missing.dwg")};
  for (const std::wstring& file : files) {
    BvTranscriptCapture capture;
    // A pointer that is not null shows that a failed open resets the caller's variable and does
    // not merely leave it alone.
    BvApDocument* document = reinterpret_cast<BvApDocument*>(1);
    EXPECT_NE(manager()->openDocument(file.c_str(), false, &document), Bvad::eOk);
    EXPECT_EQ(document, nullptr);
    // The one document is the fixture's drawing, which a failed open leaves in place.
    EXPECT_EQ(manager()->documentCount(), 1);
    const std::string text = capture.text();
    // The last newline is at index 0, so the message starts with a newline and contains no second
    // one.
    EXPECT_EQ(text.rfind('\n'), 0u) << text;  // one line
    EXPECT_NE(text.find(std::filesystem::path(file).filename().string()), std::string::npos);
  }
  EXPECT_TRUE(recorded().empty());
}

TEST_F(DocumentTest, ADrawingOpenAlreadyIsNotOpenedTwice) {
  const std::wstring file = savedDrawing("plan.dwg");
  ASSERT_EQ(manager()->openDocument(file.c_str()), Bvad::eOk);
  EXPECT_EQ(manager()->findDocument(file.c_str()), current());
  // The second open is refused, not answered with the open document. The count stays at 1 because
  // savedDrawing closed the fixture's drawing.
  EXPECT_EQ(manager()->openDocument(file.c_str()), Bvad::eDuplicateKey);
  EXPECT_EQ(manager()->documentCount(), 1);
}

TEST_F(DocumentTest, ANewDrawingFromATemplateHasItsContentsButNoName) {
  const std::wstring file = savedDrawing("template.dwg");
  BvApDocument* document = nullptr;
  ASSERT_EQ(manager()->newDocument(file.c_str(), &document), Bvad::eOk);
  EXPECT_EQ(BvString(document->fileName()), L"");
  BvDbObjectPointer<BvDbBlockTableRecord> space(database()->currentSpaceId(), BvDb::kForRead);
  EXPECT_EQ(space->entityIds().size(), 1u);
  // The new document does not take over the template's path, so a plain save has nowhere to write
  // and cannot replace the template.
  EXPECT_EQ(manager()->saveDocument(document), Bvad::eNotApplicable);
}

TEST_F(DocumentTest, LocksCountAndNest) {
  BvApDocument* document = current();
  EXPECT_EQ(document->lockMode(), BvAp::kNone);
  ASSERT_EQ(manager()->lockDocument(document, BvAp::kWrite), Bvad::eOk);
  // A weaker lock nests inside the stronger one: the count goes to 2 while the mode stays kWrite.
  ASSERT_EQ(manager()->lockDocument(document, BvAp::kRead, nullptr, nullptr, true), Bvad::eOk);
  EXPECT_EQ(document->lockCount(), 2);
  EXPECT_EQ(document->lockMode(), BvAp::kWrite);
  // An exclusive lock is refused while others are held, and the refusal adds nothing to the count:
  // two unlocks empty it and the third has nothing to release.
  EXPECT_EQ(manager()->lockDocument(document, BvAp::kExclusiveWrite), Bvad::eLockViolation);
  EXPECT_EQ(manager()->unlockDocument(document), Bvad::eOk);
  EXPECT_EQ(manager()->unlockDocument(document), Bvad::eOk);
  EXPECT_EQ(manager()->unlockDocument(document), Bvad::eNotApplicable);
  ASSERT_EQ(manager()->lockDocument(document, BvAp::kExclusiveWrite), Bvad::eOk);
  // Under an exclusive lock even a read lock is refused.
  EXPECT_EQ(manager()->lockDocument(document, BvAp::kRead), Bvad::eLockViolation);
  EXPECT_EQ(manager()->unlockDocument(document), Bvad::eOk);
  EXPECT_EQ(manager()->lockDocument(nullptr), Bvad::eInvalidInput);
}

TEST_F(DocumentTest, ALockNotReleasedIsCaughtAtClose) {
  ASSERT_EQ(manager()->lockDocument(current(), BvAp::kWrite), Bvad::eOk);
  // The lock does not prevent the close. It is reported as a programming error instead.
  ASSERT_EQ(manager()->closeDocument(current()), Bvad::eOk);
  // Taking the errors also empties the fixture's list. Left there, the expected error would fail
  // the test in TearDown.
  const std::vector<std::string> errors = takeProgrammingErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("closed while locked 1 times"), std::string::npos);
}

}  // namespace

// A drawing is modified by what the user did since it was opened or saved: reading the file
// and saving it leave the count at zero.
// The user's No to saving marks the document until a save of it succeeds.
TEST_F(DocumentTest, DiscardedChangesLastUntilTheDocumentIsSaved) {
  EXPECT_FALSE(current()->changesDiscarded());
  current()->discardChanges();
  // The missing folder makes this save fail, and a failed save must not clear the mark.
  EXPECT_NE(manager()->saveDocumentAs(current(), folder.file("missing/plan.dwg").c_str()),
            Bvad::eOk);
  EXPECT_TRUE(current()->changesDiscarded()) << "after a save that failed";
  ASSERT_EQ(manager()->saveDocumentAs(current(), folder.file("plan.dwg").c_str()), Bvad::eOk);
  EXPECT_FALSE(current()->changesDiscarded());
}

TEST_F(DocumentTest, TheDatabaseCountsTheUsersChangesSinceOpenOrSave) {
  BvDbDatabase* database = current()->database();
  EXPECT_EQ(database->changeCount(), 0) << "a new drawing";
  int before = 0;
  const auto grew = [&] { return std::exchange(before, database->changeCount()) < before; };
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {4, 0, 0}));
  EXPECT_TRUE(grew()) << "appended";
  {
    // Declared before the pointer, so it is destroyed after it: the line is closed while the
    // document is still locked.
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbLine> opened(line, BvDb::kForWrite);
    ASSERT_TRUE(opened);
    opened->setEndPoint({5, 0, 0});
  }
  EXPECT_TRUE(grew()) << "changed and closed";
  { BvDbObjectPointer<BvDbLine> opened(line, BvDb::kForRead); }
  EXPECT_FALSE(grew()) << "read only";
  {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbLine> opened(line, BvDb::kForWrite);
    ASSERT_EQ(opened->erase(), Bvad::eOk);
  }
  EXPECT_TRUE(grew()) << "erased";
  const std::wstring file = folder.file("plan.dwg");
  ASSERT_EQ(manager()->saveDocumentAs(current(), file.c_str()), Bvad::eOk);
  EXPECT_EQ(database->changeCount(), 0) << "saved";
  ASSERT_EQ(manager()->closeDocument(current()), Bvad::eOk);
  ASSERT_EQ(manager()->openDocument(file.c_str()), Bvad::eOk);
  // The database is fetched again because the close ended the earlier one. Reading the saved line
  // back in does not count as a change.
  EXPECT_EQ(current()->database()->changeCount(), 0) << "read from its file";
}

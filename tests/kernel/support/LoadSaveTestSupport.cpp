// Shared helpers of the load and save tests.
#include "LoadSaveTestSupport.h"

#include <store/datafile/DataFile.h>
#include <store/record/NoteRecordConversion.h>
#include <store/record/TextEncoding.h>

#include "FixtureDocumentLock.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <json/reader.h>

#include <drawing/NoteCollection.h>

// Gives the load and save tests a drawing on disk that is the host's working database, and ways to
// put notes and a data file beside it and read both back. SetUp saves the drawing first, because
// dataFile derives its path from the drawing's. drawingRecords reads the notes from the database
// and dataDocument reads the file, so a test can compare the two sides.
Json::Value ParseJson(const std::string& text) {
  Json::Value root;
  Json::Reader reader;
  EXPECT_TRUE(reader.parse(text, root)) << text;
  return root;
}

void NoteDrawingTest::SetUp() {
  StoreTest::SetUp();
  database_ = std::make_unique<BvDbDatabase>();
  drawingPath_ = folder_.path() + "plan.dwg";
  ASSERT_EQ(database_->saveAs(FromUtf8(drawingPath_).c_str()), Bvad::eOk);
  bvdbHostApplicationServices()->setWorkingDatabase(database_.get());
}

void NoteDrawingTest::TearDown() {
  // The host's pointer is cleared before the database it points to is destroyed.
  bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
  database_.reset();
  StoreTest::TearDown();
}

BvDbObjectId NoteDrawingTest::modelSpace() const {
  return BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database_.get());
}

BvDbObjectId NoteDrawingTest::layoutSpace() const {
  return BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(database_.get());
}

BvDbObjectId NoteDrawingTest::addNote(BvDbObjectId block, const wchar_t* id,
                                      std::unique_ptr<QXNoteBase> note) {
  note->SetID(id);
  // Taken before the block is opened, since the host reports a write without the document lock as
  // a programming error.
  const FixtureDocumentLock lock(block.database());
  BvDbObjectPointer<BvDbBlockTableRecord> owner(block, BvDb::kForWrite);
  EXPECT_TRUE(owner);
  BvDbObjectId noteId;
  // note keeps the entity until the append succeeds, so the failure path frees it; afterwards the
  // database has it, and it is released and closed instead of deleted.
  if (!owner || owner->appendBvDbEntity(noteId, note.get()) != Bvad::eOk) {
    ADD_FAILURE() << "the note could not be appended";
    return {};
  }
  (void)note.release()->close();
  return noteId;
}

std::string NoteDrawingTest::dataFile() const {
  return ToUtf8(DataFilePathFor(FromUtf8(drawingPath_)));
}

Json::Value NoteDrawingTest::dataDocument() const {
  DocumentReadOutcome read = ReadDataDocument(FromUtf8(dataFile()));
  EXPECT_TRUE(read);
  return std::move(read.document);
}

void NoteDrawingTest::writeDataDocument(const std::string& jsonText) const {
  WriteEncodedFile(dataFile(), jsonText);
}

std::vector<NoteRecord> NoteDrawingTest::drawingRecords() const {
  std::vector<NoteRecord> records;
  for (const BvDbObjectId& noteId : CollectNotes(database_.get())) {
    // A note that does not open is left out, so the result can be shorter than the collection.
    const BvDbObjectPointer<QXNoteBase> note(noteId, BvDb::kForRead);
    if (note)
      records.push_back(RecordFromNote(note.get()));
  }
  return records;
}

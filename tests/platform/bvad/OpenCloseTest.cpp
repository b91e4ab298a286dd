// The open and close rules of database objects, write checks, and the report of objects left open.
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvUtf8.h>

#include "BvadTestSupport.h"

#include <memory>

namespace {

// Opens, closes, erases and edits objects of a database, through raw bvdbOpenObject calls as well
// as through BvDbObjectPointer. The fixture gives a test a new database with one closed line in
// model space, reached through lineId. An open that succeeds must be paired with one close: scoped
// pointers do it when their block ends, raw pointers need a call to close(). Inner braces and the
// order of declarations therefore decide which opens overlap.
class OpenCloseTest : public DatabaseTest {
protected:
  BvDbDatabase database;
  // Must stay below database: members are initialized in the order of their declaration, and this
  // initializer already uses the database.
  BvDbObjectId lineId = append(modelSpaceOf(database), new BvDbLine({0, 0, 0}, {1, 1, 0}));
};

// The expected status is that of the second open, made while the first is still held.
struct SecondOpenCase {
  BvDb::OpenMode first;
  BvDb::OpenMode second;
  Bvad::ErrorStatus expected;
};

TEST_F(OpenCloseTest, SecondOpenFollowsTheRules) {
  // Readers share an object, and a writer shuts out readers and other writers. A notify open goes
  // beside a reader or a writer, but no writer may follow it. The error names the mode already
  // held: read then write gives eWasOpenForRead.
  const SecondOpenCase cases[] = {
      {BvDb::kForRead, BvDb::kForRead, Bvad::eOk},
      {BvDb::kForRead, BvDb::kForWrite, Bvad::eWasOpenForRead},
      {BvDb::kForWrite, BvDb::kForRead, Bvad::eWasOpenForWrite},
      {BvDb::kForWrite, BvDb::kForWrite, Bvad::eWasOpenForWrite},
      {BvDb::kForWrite, BvDb::kForNotify, Bvad::eOk},
      {BvDb::kForRead, BvDb::kForNotify, Bvad::eOk},
      {BvDb::kForNotify, BvDb::kForRead, Bvad::eOk},
      {BvDb::kForNotify, BvDb::kForWrite, Bvad::eWasOpenForNotify},
  };
  for (const SecondOpenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << ", second " << c.second);
    // Both pointers die at the end of the pass, so the line is closed again before the next row.
    BvDbObjectPointer<BvDbLine> first(lineId, c.first);
    ASSERT_EQ(first.openStatus(), Bvad::eOk);
    BvDbObjectPointer<BvDbLine> second(lineId, c.second);
    EXPECT_EQ(second.openStatus(), c.expected);
    EXPECT_EQ(second.isOpen(), c.expected == Bvad::eOk);
  }
}

TEST_F(OpenCloseTest, ClassIsCheckedAndNothingStaysOpen) {
  BvDbCircle* circle = nullptr;
  // The line exists, but it is not a circle. The refused open must leave the pointer null and the
  // open count at 0.
  EXPECT_EQ(bvdbOpenObject(circle, lineId, BvDb::kForRead), Bvad::eNotThatKindOfClass);
  EXPECT_EQ(circle, nullptr);
  EXPECT_EQ(bvdbOpenObjectCount(), 0u);
  // Asking for a base class of the object's own class is enough.
  BvDbObjectPointer<BvDbEntity> entity(lineId, BvDb::kForRead);
  EXPECT_EQ(entity.openStatus(), Bvad::eOk);
}

TEST_F(OpenCloseTest, ErasedObjectOpensOnlyWhenAsked) {
  {
    // The braces close the writer. Otherwise the next open would meet a line still open for write,
    // not merely an erased one.
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
    ASSERT_EQ(line->erase(), Bvad::eOk);
  }
  EXPECT_TRUE(lineId.isErased());
  BvDbObjectPointer<BvDbLine> refused(lineId, BvDb::kForRead);
  EXPECT_EQ(refused.openStatus(), Bvad::eWasErased);
  // The third argument admits erased objects. The pointer refused above is still in scope but
  // holds nothing, so it does not block this writer, and erase(false) brings the line back.
  BvDbObjectPointer<BvDbLine> asked(lineId, BvDb::kForWrite, true);
  ASSERT_EQ(asked.openStatus(), Bvad::eOk);
  EXPECT_EQ(asked->erase(false), Bvad::eOk);
  EXPECT_FALSE(lineId.isErased());

  // An entity erased before it is appended stays erased in the drawing.
  auto* early = new BvDbLine();
  ASSERT_EQ(early->erase(), Bvad::eOk);
  EXPECT_TRUE(append(modelSpaceOf(database), early).isErased());
}

TEST_F(OpenCloseTest, BadIdsDoNotOpen) {
  BvDbObject* object = nullptr;
  EXPECT_EQ(bvdbOpenObject(object, BvDbObjectId::kNull, BvDb::kForRead), Bvad::eNullObjectId);
  BvDbObjectId reserved;
  // Passing true makes an id for a handle that has no object yet. Such an id is not null, so
  // opening it fails with eKeyNotFound rather than eNullObjectId.
  ASSERT_EQ(database.getBvDbObjectId(reserved, true, BvDbHandle(0xFFFF)), Bvad::eOk);
  EXPECT_EQ(bvdbOpenObject(object, reserved, BvDb::kForRead), Bvad::eKeyNotFound);
}

TEST_F(OpenCloseTest, ReportNamesObjectsLeftOpen) {
  BvDbLine* line = nullptr;
  ASSERT_EQ(bvdbOpenObject(line, lineId, BvDb::kForRead), Bvad::eOk);
  ASSERT_EQ(bvdbOpenObject(line, lineId, BvDb::kForNotify), Bvad::eOk);
  // The count is of opens, not of objects: one line opened twice gives 2, while the report has a
  // single row listing both modes.
  EXPECT_EQ(bvdbOpenObjectCount(), 2u);
  std::ostringstream report;
  bvdbReportOpenObjects(report);
  EXPECT_EQ(report.str(), "BvDbLine with handle " + bvToUtf8(line->handle().toString()) +
                              " open for read notify\n");
  // Two opens need two closes, though both went through the same pointer.
  line->close();
  line->close();
}

TEST_F(OpenCloseTest, ScopedPointerClosesOnEveryPathAndMoves) {
  // The lambda has two exits and closes explicitly on neither, so the destructor of the pointer
  // has to do it.
  const auto openAndLeaveEarly = [this](bool early) {
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
    if (early)
      return 1;
    line->setStartPoint({5, 5, 0});
    return 2;
  };
  EXPECT_EQ(openAndLeaveEarly(true), 1);
  EXPECT_EQ(openAndLeaveEarly(false), 2);
  EXPECT_EQ(bvdbOpenObjectCount(), 0u);

  BvDbObjectPointer<BvDbLine> first(lineId, BvDb::kForRead);
  // A move hands over the open that exists and makes no new one, so the count stays at 1.
  BvDbObjectPointer<BvDbLine> moved(std::move(first));
  EXPECT_FALSE(first.isOpen());
  EXPECT_TRUE(moved.isOpen());
  EXPECT_EQ(bvdbOpenObjectCount(), 1u);
  // After release() the object is still open and the caller owes the close, which is why the count
  // does not drop.
  BvDbLine* released = moved.release();
  EXPECT_FALSE(moved.isOpen());
  EXPECT_EQ(bvdbOpenObjectCount(), 1u);
  released->close();
}

TEST_F(OpenCloseTest, ProgrammingErrorsAreCaught) {
  // take() hands over what was recorded and empties the record, so the counts of 1 below concern
  // only the step just before them.
  ProgrammingErrorRecorder errors;
  BvDbLine* line = nullptr;
  ASSERT_EQ(bvdbOpenObject(line, lineId, BvDb::kForRead), Bvad::eOk);
  line->setEndPoint({9, 9, 9});
  EXPECT_EQ(errors.take().size(), 1u) << "setter on an object open for read";
  // Unlike the setter above, erase() has a result, so the mistake shows both in the status and in
  // the record.
  EXPECT_EQ(line->erase(), Bvad::eNotOpenForWrite);
  EXPECT_EQ(errors.take().size(), 1u) << "erase without write access";
  line->close();
  line->close();
  EXPECT_EQ(errors.take().size(), 1u) << "double close";
  // The pointer still refers to a living object, because the database owns it. Only the access
  // right is gone.
  static_cast<void>(line->startPoint());
  EXPECT_EQ(errors.take().size(), 1u) << "read of a closed object";

  BvDbLine loose;
  loose.close();
  EXPECT_EQ(errors.take().size(), 1u) << "close of a non-resident object";

  // The line is opened and closed properly first, so that the delete is the only mistake recorded.
  // The object is really destroyed, and its id turns invalid.
  ASSERT_EQ(bvdbOpenObject(line, lineId, BvDb::kForWrite), Bvad::eOk);
  line->close();
  delete line;
  EXPECT_EQ(errors.take().size(), 1u) << "delete of a resident object";
  EXPECT_FALSE(lineId.isValid());
}

TEST_F(OpenCloseTest, NonResidentObjectsChangeFreely) {
  ProgrammingErrorRecorder errors;
  BvDbLine line;
  // An object outside a database has no open mode and can be written from its construction on.
  EXPECT_TRUE(line.isWriteEnabled());
  line.setStartPoint({1, 2, 3});
  EXPECT_EQ(line.startPoint(), BvGePoint3d(1, 2, 3));
  EXPECT_TRUE(line.objectId().isNull());
  EXPECT_TRUE(errors.messages().empty());
}

TEST_F(OpenCloseTest, EntityOnLockedLayerOpensOnlyForRead) {
  BvDbObjectId layerId;
  {
    BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForWrite);
    auto layer = std::make_unique<BvDbLayerTableRecord>();
    ASSERT_EQ(layer->setName(L"Notes"), Bvad::eOk);
    layer->setIsLocked(true);
    // The smart pointer keeps the record until add() has succeeded. Only then does release() leave
    // it to the table, and the record, still open after the add, is closed.
    ASSERT_EQ(layers->add(layerId, layer.get()), Bvad::eOk);
    layer.release()->close();
  }
  {
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
    // Layer names match regardless of case. Moving the line to a locked layer works because the
    // line is already open; the lock counts at the next open.
    ASSERT_EQ(line->setLayer(L"notes"), Bvad::eOk);
  }
  BvDbObjectPointer<BvDbLine> forWrite(lineId, BvDb::kForWrite);
  EXPECT_EQ(forWrite.openStatus(), Bvad::eOnLockedLayer);
  BvDbObjectPointer<BvDbLine> forRead(lineId, BvDb::kForRead);
  EXPECT_EQ(forRead.openStatus(), Bvad::eOk);
  // A reader still open would refuse the writer at the end with eWasOpenForRead.
  forRead.close();
  BvDbObjectPointer<BvDbLayerTableRecord> layer(layerId, BvDb::kForWrite);
  ASSERT_EQ(layer.openStatus(), Bvad::eOk) << "the locked layer itself opens for write";
  layer->setIsLocked(false);
  layer.close();
  // A pointer whose open failed can be used again, and the lock is looked up anew at this open.
  EXPECT_EQ(forWrite.open(lineId, BvDb::kForWrite), Bvad::eOk);
}

}  // namespace

// The open and close rules of database objects, and the report of objects left open.
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <gtest/gtest.h>

// Checks that appending a new line to the model space leaves it open for write in the caller's
// hands. The open block and the line count as two open objects, and the count is back at zero once
// both are closed.
TEST(OpenClose, AppendLeavesEntityOpenForWrite) {
  BvDbDatabase database;
  const BvDbObjectId modelSpaceId = BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(&database);
  BvDbObjectPointer<BvDbBlockTableRecord> modelSpace(modelSpaceId, BvDb::kForWrite);
  ASSERT_EQ(modelSpace.openStatus(), Bvad::eOk);
  auto* line = new BvDbLine({0, 0, 0}, {1, 1, 0});
  BvDbObjectId lineId;
  ASSERT_EQ(modelSpace->appendBvDbEntity(lineId, line), Bvad::eOk);
  EXPECT_TRUE(line->isWriteEnabled());
  EXPECT_EQ(bvdbOpenObjectCount(), 2u);
  line->close();
  modelSpace.close();
  EXPECT_EQ(bvdbOpenObjectCount(), 0u);
}

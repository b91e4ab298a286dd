// Helpers of the database tests: recording programming errors, temporary folders, a drawing.
#pragma once

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvProgrammingError.h>

#include <TemporaryFolder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Records programming errors instead of aborting, for the life of the object.
class ProgrammingErrorRecorder {
public:
  ProgrammingErrorRecorder()
      : previous_(bvSetProgrammingErrorHandler(
            [this](const std::string& message) { messages_.push_back(message); })) {}
  ~ProgrammingErrorRecorder() { bvSetProgrammingErrorHandler(previous_); }
  ProgrammingErrorRecorder(const ProgrammingErrorRecorder&) = delete;
  ProgrammingErrorRecorder& operator=(const ProgrammingErrorRecorder&) = delete;

  const std::vector<std::string>& messages() const { return messages_; }
  // The messages so far, forgotten afterwards.
  std::vector<std::string> take() { return std::exchange(messages_, {}); }

private:
  BvProgrammingErrorHandler previous_;
  std::vector<std::string> messages_;
};

// Every test leaves no object open.
class DatabaseTest : public ::testing::Test {
protected:
  void TearDown() override {
    std::ostringstream report;
    bvdbReportOpenObjects(report);
    EXPECT_EQ(bvdbOpenObjectCount(), 0u) << report.str();
  }

  static BvDbObjectId modelSpaceOf(const BvDbDatabase& database) {
    return BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(&database);
  }

  // Appends entity to the block and closes it; returns its id.
  static BvDbObjectId append(BvDbObjectId blockId, BvDbEntity* entity) {
    BvDbObjectPointer<BvDbBlockTableRecord> block(blockId, BvDb::kForWrite);
    EXPECT_EQ(block.openStatus(), Bvad::eOk);
    BvDbObjectId id;
    EXPECT_EQ(block->appendBvDbEntity(id, entity), Bvad::eOk);
    entity->close();
    return id;
  }
};

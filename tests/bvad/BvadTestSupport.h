// Helpers of the database tests: recording programming errors, temporary folders, a drawing.
#pragma once

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvProgrammingError.h>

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
      : previous_(bvSetProgrammingErrorHandler([this](const std::string& message) { messages_.push_back(message); })) {}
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

// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bvad-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::wstring file(const std::string& name) const { return (path_ / name).wstring(); }

private:
  std::filesystem::path path_;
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

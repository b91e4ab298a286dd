// Shared helpers of the store tests: a private settings file and temporary folders.
#pragma once

#include "MessageAnswers.h"

#include <bvad/BvString.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Ends with "/".
  const std::string& path() const { return path_; }
  BvString widePath() const;

private:
  std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Encodes text with the host's note service into an encoded data file at path.
void WriteEncodedFile(const std::string& path, const std::string& text);

// Points the host settings at a file of its own and enables the viewer service; a message box
// the test does not answer itself fails it.
class StoreTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  ScratchFolder folder_;
  std::optional<UnexpectedMessageBoxes> messageBoxes_;
};

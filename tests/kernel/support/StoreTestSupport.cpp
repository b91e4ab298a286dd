// Shared helpers of the store tests.
#include "StoreTestSupport.h"

#include <store/datafile/AtomicFileWrite.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Gives each store test a temporary folder with its own settings file, an enabled viewer service
// and a watch on message boxes, plus helpers that read and write files as raw bytes. TearDown
// undoes the host-wide switches a test may have set.
ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qxn-store-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the writable buffer of pattern.
  const char* created = mkdtemp(pattern.data());
  if (created == nullptr)
    throw std::runtime_error("cannot create a temporary folder");
  path_ = std::string(created) + "/";
}

ScratchFolder::~ScratchFolder() {
  // With an error_code, remove_all reports a failure instead of throwing it out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

BvString ScratchFolder::widePath() const { return FromUtf8(path_); }

std::string ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty text.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

// A failed ASSERT leaves only this helper: the test is marked as failed but runs on without the
// file.
void WriteEncodedFile(const std::string& path, const std::string& text) {
  const CQxNoteService* service = bvNoteService();
  ASSERT_NE(service, nullptr);
  std::string header, key, body;
  ASSERT_TRUE(service->NewHeaderAndKey(header, key));
  ASSERT_TRUE(service->EncodeBody(text, key, body));
  WriteBytes(path, header + body);
}

void StoreTest::SetUp() {
  messageBoxes_.emplace();
  BvHostSettings::instance().useFile(folder_.path() + "settings.ini");
  CQxGlSystem::instance()->setViewerServiceEnabled(true);
}

void StoreTest::TearDown() {
  SetFileWriteFailureForTesting(std::nullopt);
  CQxGlSystem::instance()->setViewerServiceEnabled(true);
  // Destroying the watch is what reports the unanswered boxes.
  messageBoxes_.reset();
}

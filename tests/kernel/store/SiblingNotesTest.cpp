// Another viewer taking a sibling's notes between this one's search and its move or copy: the
// folder it made stays as it is, and nothing of the sibling is lost.
#include <store/datafile/AtomicFileWrite.h>
#include <store/datafile/DataFile.h>
#include <store/identity/SiblingNotes.h>

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string instead of an exception, so a missing note
// shows up as a failed comparison with the expected text.
std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The unnamed stream is closed at the end of the statement, so the bytes can be read back by the
// next call. The folder has to exist already, since an output stream creates files but no folders.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class SiblingNotesTest : public ::testing::Test {
protected:
  // The folder comes first because both the note and the identity record are written into it. The
  // record carries the same fingerprint that the tests later search with, while the drawing they
  // search for has another name.
  void SetUp() override {
    std::filesystem::create_directory(sibling());
    writeBytes(sibling() / "note.b", "the sibling's notes");
    ASSERT_FALSE(WriteNoteFolderIdentity(sibling().wstring() + L"/",
                                         {kFingerprint, L"{REVISION}", L"plan.dwg"}));
  }

  std::filesystem::path sibling() const {
    return folder.path() / std::filesystem::path(NoteFolderName(L"plan.dwg"));
  }
  std::filesystem::path target() const {
    return folder.path() / std::filesystem::path(NoteFolderName(L"renamed.dwg"));
  }
  std::wstring drawing() const { return folder.file("renamed.dwg"); }

  static constexpr const wchar_t* kFingerprint = L"{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}";
  TemporaryFolder folder;
};

TEST_F(SiblingNotesTest, AFolderAnotherViewerMadeMeanwhileIsKeptAndTheSiblingIsNotLost) {
  // Both ways run on the one sibling from SetUp, so the second round also depends on the first
  // having left it whole.
  for (const NoteAdoption how : {NoteAdoption::kMove, NoteAdoption::kCopy}) {
    SCOPED_TRACE(how == NoteAdoption::kMove ? "move" : "copy");
    const std::optional<SiblingNotes> found = FindSiblingNotes(drawing(), kFingerprint, L"");
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->drawingExists);
    // The other viewer's own note folder for the drawing, made after the search.
    std::filesystem::create_directory(target());
    // Both folders hold a note of the same file name but with different text, so the comparisons
    // below can tell which folder's content survived.
    writeBytes(target() / "note.b", "the other viewer's notes");

    const AdoptionOutcome outcome = AdoptSiblingNotes(*found, drawing(), how);
    EXPECT_EQ(outcome.kind, AdoptionOutcome::Kind::kAlreadyThere) << outcome.error.message();
    EXPECT_EQ(bytesOf(target() / "note.b"), "the other viewer's notes");
    EXPECT_EQ(bytesOf(sibling() / "note.b"), "the sibling's notes");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    // The next round has to search again with no folder under the drawing's name, as the first one
    // did.
    std::filesystem::remove_all(target());
  }
}

TEST_F(SiblingNotesTest, ASiblingAnotherViewerMovedMeanwhileIsFoundInItsPlace) {
  const std::optional<SiblingNotes> found = FindSiblingNotes(drawing(), kFingerprint, L"");
  ASSERT_TRUE(found);
  std::filesystem::rename(sibling(), target());
  const AdoptionOutcome outcome = AdoptSiblingNotes(*found, drawing(), NoteAdoption::kMove);
  EXPECT_EQ(outcome.kind, AdoptionOutcome::Kind::kAlreadyThere) << outcome.error.message();
  EXPECT_EQ(bytesOf(target() / "note.b"), "the sibling's notes");
}

// A disk that fails while the record is written: a copy leaves nothing behind and the sibling
// whole; a move is done already, and its notes are found under the folder's name.
TEST_F(SiblingNotesTest, AFailingDiskLosesNothing) {
  const std::optional<SiblingNotes> found = FindSiblingNotes(drawing(), kFingerprint, L"");
  ASSERT_TRUE(found);
  // The failure stays set for both adoptions. The copy has to run first: the move takes the
  // sibling's folder away and would leave it nothing to copy.
  SetFileWriteFailureForTesting(FileWriteStep::kWrite);
  const AdoptionOutcome copied = AdoptSiblingNotes(*found, drawing(), NoteAdoption::kCopy);
  const AdoptionOutcome moved = AdoptSiblingNotes(*found, drawing(), NoteAdoption::kMove);
  // Cleared before the checks, so that no later file write in this process meets the failure.
  SetFileWriteFailureForTesting(std::nullopt);

  EXPECT_EQ(copied.kind, AdoptionOutcome::Kind::kFailed);
  EXPECT_EQ(copied.error, std::errc::io_error);
  EXPECT_EQ(moved.kind, AdoptionOutcome::Kind::kDone) << moved.error.message();
  EXPECT_EQ(bytesOf(target() / "note.b"), "the sibling's notes");
  EXPECT_FALSE(std::filesystem::exists(sibling()));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  // One exact name proves three things: no half-made copy, no sibling and no temporary entry is
  // left beside the moved folder.
  EXPECT_EQ(names, std::vector<std::string>{target().filename().string()});
}

}  // namespace

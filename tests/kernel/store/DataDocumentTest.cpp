// Reading and writing data files: the two forms, which one is read, and safe replacement.
#include "StoreTestSupport.h"

#include <store/datafile/AtomicFileWrite.h>
#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include <bvad/QxGlSystem.h>

#include <json/reader.h>
#include <json/writer.h>

#include <filesystem>

namespace {

// Checks how note data files are read and written, using real files under the fixture's folder.
// Text reaches the disk through WriteBytes in the plain form or WriteEncodedFile in the encoded
// one, and most reads are compared as compact JSON text. Writes go through WriteDataDocument,
// after which the tests look at the returned outcome and at which files exist. The note service
// switch and the injected write failure are shared state outside the fixture's own members, so a
// test that needs a normal write after using one sets it back first.
class DataDocumentTest : public StoreTest {
protected:
  // An empty name gives the notes folder itself, which the file count after a failed write relies
  // on.
  std::string notePath(const std::string& name) const { return folder_.path() + "notes/" + name; }
  BvString wide(const std::string& path) const { return FromUtf8(path); }

  // The JSON text a data file holds, or "<unreadable>".
  std::string readText(const std::string& path) const {
    const DocumentReadOutcome read = ReadDataDocument(wide(path));
    if (!read)
      return "<unreadable>";
    // FastWriter ends its text with a newline, so the expected strings end in "\n" even where the
    // file holds none.
    return Json::FastWriter().write(read.document);
  }
  static Json::Value document(const std::string& text) {
    Json::Value root;
    // A parse error is recorded here but does not stop the test, which goes on with whatever root
    // holds.
    EXPECT_TRUE(Json::Reader().parse(text, root, false));
    return root;
  }
};

// The same three-byte mark is tried as raw file bytes and as part of the text handed to the
// encoder, where it can only be met after decoding.
TEST_F(DataDocumentTest, ALeadingByteOrderMarkIsSkippedInBothForms) {
  const std::string bom = "\xEF\xBB\xBF";
  WriteBytes(notePath("note.a"), bom + "[{\"localId\":\"1\"}]");
  EXPECT_EQ(readText(notePath("note.a")), "[{\"localId\":\"1\"}]\n");
  WriteEncodedFile(notePath("note.b"), bom + "[{\"localId\":\"2\"}]\n");
  EXPECT_EQ(readText(notePath("note.b")), "[{\"localId\":\"2\"}]\n");
  // With two marks, the second is left standing in front of the array, and the parser rejects it.
  WriteBytes(notePath("note.a"), bom + bom + "[]");
  EXPECT_EQ(readText(notePath("note.a")), "<unreadable>") << "only one mark is skipped";
}

// The plain form may open with a comment line, which is gone from the parsed result. The copies
// carry the same bytes under other names, so they show how the name picks the form.
TEST_F(DataDocumentTest, EncodedAndLegacyForms) {
  WriteBytes(notePath("note.a"), "// plain\n[{\"localId\":\"1\"}]");
  EXPECT_EQ(readText(notePath("note.a")), "[{\"localId\":\"1\"}]\n");
  WriteEncodedFile(notePath("note.b"), "[{\"localId\":\"2\"}]\n");
  EXPECT_EQ(readText(notePath("note.b")), "[{\"localId\":\"2\"}]\n");
  // This needs a case-sensitive file system: where both names mean one file, copy_file reports an
  // error instead of making a second file.
  std::filesystem::copy_file(notePath("note.b"), notePath("NOTE.B"));
  EXPECT_EQ(readText(notePath("NOTE.B")), "[{\"localId\":\"2\"}]\n") << "read as encoded";
  // A name ending in neither .a nor .b is read as plain text.
  std::filesystem::copy_file(notePath("note.a"), notePath("other.json"));
  EXPECT_EQ(readText(notePath("other.json")), "[{\"localId\":\"1\"}]\n");
}

// Each status is provoked by a file, a path or a setting that has just one thing wrong with it.
TEST_F(DataDocumentTest, UnreadableFiles) {
  WriteBytes(notePath("note.b"), "12345");
  EXPECT_EQ(ReadDataText(wide(notePath("note.b"))).status, DataReadStatus::kTooShort);
  // Five bytes, like none at all, count as too short; eight get past the length check and then
  // fail to decode.
  WriteBytes(notePath("note.b"), "12345678");
  EXPECT_EQ(ReadDataText(wide(notePath("note.b"))).status, DataReadStatus::kUndecodable);
  WriteBytes(notePath("note.b"), "");
  EXPECT_EQ(ReadDataText(wide(notePath("note.b"))).status, DataReadStatus::kTooShort);
  EXPECT_EQ(ReadDataText(wide(notePath("missing.b"))).status, DataReadStatus::kCannotOpen);
  // The path exists but is a folder, which gives the same status as a missing file.
  EXPECT_EQ(ReadDataText(wide(folder_.path())).status, DataReadStatus::kCannotOpen);

  // The file is well formed, so only the disabled service can be the cause of the status below.
  WriteEncodedFile(notePath("note.b"), "[]\n");
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  EXPECT_EQ(ReadDataText(wide(notePath("note.b"))).status, DataReadStatus::kNoNoteService);
}

// Text after the root would be dropped unseen, and lost at the next save.
TEST_F(DataDocumentTest, ParseAcceptsOnlyAnArrayOfObjectsFollowedByBlanks) {
  // A comment after the root is accepted along with blanks, while a word or a second array is not.
  // The 2000 nested arrays are correctly closed, so it is their depth that has them rejected, and
  // this must come back as a status. Valid JSON of the wrong shape is told apart from text that
  // does not parse.
  const std::pair<std::string, DataReadStatus> cases[] = {
      {"[]", DataReadStatus::kOk},
      {"[{}] \n\t\r ", DataReadStatus::kOk},
      {"[{}] // a comment", DataReadStatus::kOk},
      {"[{}] trailing", DataReadStatus::kNotJson},
      {"[{}][{}]", DataReadStatus::kNotJson},
      {"", DataReadStatus::kNotJson},
      {"[{},]", DataReadStatus::kNotJson},
      {std::string(2000, '[') + std::string(2000, ']'), DataReadStatus::kNotJson},
      {"{}", DataReadStatus::kNotNoteArray},
      {"null", DataReadStatus::kNotNoteArray},
      {"[{}, 1]", DataReadStatus::kNotNoteArray},
      {"[null]", DataReadStatus::kNotNoteArray},
  };
  for (const auto& [text, status] : cases) {
    const DocumentReadOutcome parsed = ParseDataDocument(text);
    EXPECT_EQ(parsed.status, status) << text.substr(0, 20);
    if (status != DataReadStatus::kOk) {
      // A failed parse hands back a null document, so no half-read root can reach a caller.
      EXPECT_TRUE(parsed.document.isNull()) << text.substr(0, 20);
    }
  }
}

// Bodies whose ciphertext holds the bytes that a text-mode read would alter.
TEST_F(DataDocumentTest, EveryBodyByteReachesTheDecoder) {
  // Text-mode reads may turn CR LF into LF and stop at 0x1a, and 0xff held in a signed char equals
  // EOF.
  const std::string needed = "\x0d\x0a\x1a\xff";
  // WriteDataDocument does not create the folder; a write into an absent one fails.
  std::filesystem::create_directories(folder_.path() + "notes");
  // The long value gives a body with enough bytes for the four wanted ones to be likely.
  Json::Value root = document("[{\"localId\":\"" + std::string(2000, 'x') + "\"}]");
  // The same document is written up to 50 times, which helps because the body can differ from one
  // write to the next.
  for (int attempt = 0; attempt < 50; ++attempt) {
    ASSERT_TRUE(WriteDataDocument(wide(notePath("note.b")), root));
    // The first eight bytes are left out, so the four bytes must be found in what follows them.
    const std::string body = ReadBytes(notePath("note.b")).substr(8);
    // An empty body, or one made of nothing but these four bytes, is passed over.
    if (body.find_first_not_of(needed) == std::string::npos)
      continue;
    bool hasAll = true;
    for (const char byte : needed)
      hasAll = hasAll && body.find(byte) != std::string::npos;
    if (!hasAll)
      continue;
    EXPECT_EQ(readText(notePath("note.b")), Json::FastWriter().write(root));
    return;
  }
  // Without this the test would pass when it had never read a fitting body.
  FAIL() << "no body held all four bytes";
}

// A written note.b removes the note.a in its own folder and no other.
TEST_F(DataDocumentTest, WriteDeletesOnlyTheLegacyFileBesideIt) {
  // The folder's name starts with note.b too, so the path holds that text twice and only the last
  // one is the file name.
  const std::string outer = folder_.path() + "note.b.d/";
  WriteBytes(outer + "note.a", "[]");
  WriteBytes(outer + "inner/note.a", "[]");
  ASSERT_TRUE(WriteDataDocument(wide(outer + "inner/note.b"), document("[{}]")));
  EXPECT_FALSE(FileExists(outer + "inner/note.a"));
  EXPECT_TRUE(FileExists(outer + "note.a")) << "a folder named like the data file is no data file";
  EXPECT_EQ(readText(outer + "inner/note.b"), "[{}]\n");
  WriteBytes(outer + "inner/note.a", "[]");
  // A data file with another name leaves the note.a beside it alone.
  ASSERT_TRUE(WriteDataDocument(wide(outer + "inner/export.b"), document("[]")));
  EXPECT_TRUE(FileExists(outer + "inner/note.a"));
}

// With the service off nothing is created and the legacy file stays, so the notes on disk are not
// lost.
TEST_F(DataDocumentTest, WriteFailsWithoutServiceOrFolder) {
  WriteBytes(notePath("note.a"), "[]");
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  EXPECT_FALSE(WriteDataDocument(wide(notePath("note.b")), document("[]")));
  EXPECT_FALSE(FileExists(notePath("note.b")));
  EXPECT_TRUE(FileExists(notePath("note.a")));
  // The service is back on, so the absent folder is the only reason left for the next failure.
  CQxGlSystem::instance()->setViewerServiceEnabled(true);
  EXPECT_FALSE(WriteDataDocument(wide(folder_.path() + "absent/note.b"), document("[]")));
}

// A read's outcome gives its status and the stamp of the file it read; a write's says why it
// failed, in the system's terms when a call failed and the store's otherwise.
TEST_F(DataDocumentTest, OutcomesSayWhatWasReadAndWhyAWriteFailed) {
  std::filesystem::create_directories(folder_.path() + "notes");
  const DocumentReadOutcome missing = ReadDataDocument(wide(notePath("note.b")));
  EXPECT_EQ(missing.status, DataReadStatus::kCannotOpen);
  EXPECT_TRUE(missing.document.isNull());
  WriteBytes(notePath("export.a"), "{}");
  EXPECT_EQ(ReadDataDocument(wide(notePath("export.a"))).status, DataReadStatus::kNotNoteArray);

  ASSERT_TRUE(WriteDataDocument(wide(notePath("note.b")), document("[{}]")));
  const DocumentReadOutcome read = ReadDataDocument(wide(notePath("note.b")));
  EXPECT_EQ(read.status, DataReadStatus::kOk);
  EXPECT_EQ(read.document.size(), 1u);
  // Nothing writes to the file between the read and this call, so both stamps must describe the
  // same state.
  EXPECT_EQ(std::optional(read.stamp), StampOfFile(wide(notePath("note.b"))));

  EXPECT_EQ(WriteDataDocument(wide(folder_.path() + "absent/note.b"), document("[]")).error,
            std::errc::no_such_file_or_directory);
  SetFileWriteFailureForTesting(FileWriteStep::kWrite);
  const DocumentWriteOutcome failedWrite =
      WriteDataDocument(wide(notePath("note.b")), document("[]"));
  // Cleared at once, or the next write could fail from the injected error and not from the missing
  // service.
  SetFileWriteFailureForTesting(std::nullopt);
  EXPECT_EQ(failedWrite.error, std::errc::io_error);
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  const DocumentWriteOutcome noService =
      WriteDataDocument(wide(notePath("note.b")), document("[]"));
  CQxGlSystem::instance()->setViewerServiceEnabled(true);
  EXPECT_TRUE(noService.error);
  // No system call failed here, so the error must come from a category other than the system's.
  EXPECT_NE(noService.error.category(), std::system_category());
}

TEST_F(DataDocumentTest, AFailureBeforeTheRenameKeepsTheOldFileWhole) {
  const std::string path = notePath("note.b");
  WriteBytes(notePath("note.a"), "[]");
  ASSERT_TRUE(WriteDataDocument(wide(path), document("[{\"localId\":\"old\"}]")));
  // The successful write above deleted note.a; it is put back so that its survival can be checked.
  WriteBytes(notePath("note.a"), "[]");
  // These are the steps up to and including the rename; the folder sync comes later and no longer
  // decides the result.
  const FileWriteStep steps[] = {FileWriteStep::kCreateTemporary, FileWriteStep::kWrite,
                                 FileWriteStep::kSyncFile, FileWriteStep::kClose,
                                 FileWriteStep::kRename};
  for (const FileWriteStep step : steps) {
    SetFileWriteFailureForTesting(step);
    EXPECT_FALSE(WriteDataDocument(wide(path), document("[{\"localId\":\"new\"}]")));
    EXPECT_EQ(readText(path), "[{\"localId\":\"old\"}]\n") << "step " << int(step);
    EXPECT_TRUE(FileExists(notePath("note.a"))) << "the legacy file outlives a failed write";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(notePath("")))
      ++files;
    // The two files are note.b and note.a.
    EXPECT_EQ(files, 2u) << "no temporary file is left, step " << int(step);
  }
}

// Once the rename is done the new content is in place, so a failing folder sync still counts as
// success and the legacy file is removed.
TEST_F(DataDocumentTest, TheRenameIsTheCommitAndTheFolderSyncIsBestEffort) {
  const std::string path = notePath("note.b");
  WriteBytes(notePath("note.a"), "[]");
  SetFileWriteFailureForTesting(FileWriteStep::kSyncFolder);
  EXPECT_TRUE(WriteDataDocument(wide(path), document("[{\"localId\":\"new\"}]")));
  SetFileWriteFailureForTesting(std::nullopt);
  EXPECT_EQ(readText(path), "[{\"localId\":\"new\"}]\n");
  EXPECT_FALSE(FileExists(notePath("note.a"))) << "a written note.b replaces the legacy file";
}

}  // namespace

// Reading and writing a note folder's identity record.
#include <store/identity/NoteFolderIdentity.h>

#include <store/SaveOutcome.h>
#include <store/datafile/AtomicFileWrite.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include <host/NativePath.h>

#include <bvad/BvDbDatabase.h>

#include <json/reader.h>
#include <json/writer.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFingerprint = "fingerprint";
constexpr const char* kRevision = "revision";
constexpr const char* kDrawing = "drawing";
// A record holds three short texts; anything larger is no record.
constexpr std::size_t kLargestRecord = 16384;

// Closes a file descriptor at the end of its scope.
class ScopedDescriptor {
public:
  explicit ScopedDescriptor(int fd) : fd_(fd) {}
  ~ScopedDescriptor() {
    if (fd_ >= 0)
      close(fd_);
  }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }

private:
  int fd_;
};

// The bytes of a regular file of at most kLargestRecord bytes; none for anything else. A FIFO
// in its place is not waited for, a link not followed.
std::optional<std::string> recordText(const std::string& path) {
  const ScopedDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  const int fd = file.get();
  if (fd < 0)
    return std::nullopt;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::size_t>(status.st_size) > kLargestRecord)
    return std::nullopt;
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t got = read(fd, text.data() + size, text.size() - size);
    if (got < 0)
      return std::nullopt;
    if (got == 0)
      break;
    size += static_cast<std::size_t>(got);
  }
  // A file that grew since it was looked at is not read beyond what it was.
  if (size > kLargestRecord || size == text.size())
    return std::nullopt;
  text.resize(size);
  return text;
}

// A member that must be a string; empty texts are refused when required.
std::optional<BvString> textMember(const Json::Value& root, const char* name, bool required) {
  const Json::Value& value = root[name];
  if (!value.isString() || (required && value.asString().empty()))
    return std::nullopt;
  return FromUtf8(value.asString());
}

BvString recordPath(const BvString& noteFolder) { return noteFolder + kNoteFolderIdentityFileName; }

// The note folder of a drawing file, ending with the separator.
BvString noteFolderOf(const BvString& drawingPath) {
  return FolderOfPath(DataFilePathFor(drawingPath));
}

}  // namespace

std::optional<NoteFolderIdentity> ReadNoteFolderIdentity(const BvString& noteFolder) {
  return ReadNoteFolderIdentity(noteFolder, {});
}

std::optional<NoteFolderIdentity> ReadNoteFolderIdentity(const BvString& noteFolder,
                                                         const BvString& wanted) {
  const std::optional<std::string> text = recordText(NativePath(recordPath(noteFolder)).string());
  if (!text || (!wanted.empty() && text->find(ToUtf8(wanted)) == std::string::npos))
    return std::nullopt;
  Json::CharReaderBuilder builder;
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string ignored;
  if (!reader->parse(text->data(), text->data() + text->size(), &root, &ignored) ||
      !root.isObject())
    return std::nullopt;
  const std::optional<BvString> fingerprint = textMember(root, kFingerprint, true);
  const std::optional<BvString> revision = textMember(root, kRevision, false);
  const std::optional<BvString> drawing = textMember(root, kDrawing, true);
  if (!fingerprint || !revision || !drawing || drawing->find(kPathSeparator) != BvString::npos)
    return std::nullopt;
  return NoteFolderIdentity{*fingerprint, *revision, *drawing};
}

std::error_code WriteNoteFolderIdentity(const BvString& noteFolder,
                                        const NoteFolderIdentity& identity) {
  Json::Value root(Json::objectValue);
  root[kFingerprint] = ToUtf8(identity.fingerprint);
  root[kRevision] = ToUtf8(identity.revision);
  root[kDrawing] = ToUtf8(identity.drawingName);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  std::error_code error;
  (void)WriteFileAtomically(NativePath(recordPath(noteFolder)).string(),
                            {Json::writeString(builder, root), "\n"}, &error);
  return error;
}

std::error_code KeepNoteFolderIdentity(const BvDbDatabase& database) {
  BvString drawingPath;
  if (database.fingerprintGuid().empty() || database.getFilename(drawingPath) != Bvad::eOk ||
      drawingPath.empty())
    return {};
  const BvString noteFolder = noteFolderOf(drawingPath);
  std::error_code missing;
  if (!std::filesystem::is_directory(NativePath(noteFolder), missing))
    return {};
  const NoteFolderIdentity identity{database.fingerprintGuid(), database.revisionGuid(),
                                    FileNameOfPath(drawingPath)};
  if (ReadNoteFolderIdentity(noteFolder) == identity)
    return {};
  return WriteNoteFolderIdentity(noteFolder, identity);
}

void KeepNoteFolderIdentityAfter(const SaveOutcome& outcome, const BvDbDatabase& database) {
  if (outcome.written())
    (void)KeepNoteFolderIdentity(database);
}

bool DrawingChangedSinceNotesSaved(const BvDbDatabase& database) {
  BvString drawingPath;
  if (database.revisionGuid().empty() || database.getFilename(drawingPath) != Bvad::eOk ||
      drawingPath.empty())
    return false;
  const std::optional<NoteFolderIdentity> identity =
      ReadNoteFolderIdentity(noteFolderOf(drawingPath));
  return identity && !identity->revision.empty() &&
         identity->fingerprint == database.fingerprintGuid() &&
         identity->revision != database.revisionGuid();
}

// Reading and writing a data file as a JSON document, encoded through the host's note service.
#include <store/datafile/DataFile.h>

#include <store/SaveError.h>
#include <store/datafile/AtomicFileWrite.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include "TextCompare.h"
#include "datafile/ClassicLocaleScope.h"
#include "datafile/DataFileNames.h"
#include "datafile/FileStatusStamp.h"

#include <bvad/QxGlSystem.h>
#include <bvad/QxNoteService.h>

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using store_detail::EqualIgnoringCase;

// A path whose name ends in "note.b", in any letter case, holds the encoded form.
bool isEncodedPath(const BvString& path) {
  const BvString encodedName = store_detail::kEncodedDataFileName;
  return path.size() >= encodedName.size() &&
         EqualIgnoringCase(path.substr(path.size() - encodedName.size()), encodedName);
}

// Closes a descriptor when it goes out of scope.
class DescriptorCloser {
public:
  explicit DescriptorCloser(int fd) : fd_(fd) {}
  ~DescriptorCloser() { close(fd_); }
  DescriptorCloser(const DescriptorCloser&) = delete;
  DescriptorCloser& operator=(const DescriptorCloser&) = delete;

private:
  int fd_;
};

// Reads at most limit + 1 bytes, so that a file growing beyond the limit is still caught.
bool readUpTo(int fd, std::uint64_t limit, std::string& content) {
  char buffer[1 << 16];
  while (content.size() <= limit) {
    const std::size_t room = static_cast<std::size_t>(
        std::min<std::uint64_t>(sizeof buffer, limit + 1 - content.size()));
    const ssize_t got = read(fd, buffer, room);
    if (got == 0)
      return true;
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return false;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Consumes bytes: the header is cut off in place so that a large file is not copied.
DataReadStatus decode(std::string& bytes, std::string& text) {
  constexpr std::size_t kHeaderSize = CQxNoteService::kHeaderSize;
  if (bytes.size() < kHeaderSize)
    return DataReadStatus::kTooShort;
  const CQxNoteService* service = bvNoteService();
  if (service == nullptr)
    return DataReadStatus::kNoNoteService;
  std::string key;
  if (!service->KeyFromHeader(bytes.substr(0, kHeaderSize), key))
    return DataReadStatus::kUndecodable;
  bytes.erase(0, kHeaderSize);
  if (!service->DecodeBody(bytes, key, text))
    return DataReadStatus::kUndecodable;
  return DataReadStatus::kOk;
}

bool isArrayOfObjects(const Json::Value& root) {
  if (!root.isArray())
    return false;
  for (const Json::Value& element : root) {
    if (!element.isObject())
      return false;
  }
  return true;
}

// The JSON library's reader with the features of its classic reader, but that only blanks (and
// comments, which it allows) may follow the root value: text after it would be dropped unseen,
// and the next save would write the file without it.
std::unique_ptr<Json::CharReader> dataFileReader() {
  Json::CharReaderBuilder builder;
  Json::Value& settings = builder.settings_;
  settings["collectComments"] = false;
  settings["allowComments"] = true;
  settings["allowTrailingCommas"] = false;
  settings["strictRoot"] = false;
  settings["allowDroppedNullPlaceholders"] = false;
  settings["allowNumericKeys"] = false;
  settings["allowSingleQuotes"] = false;
  settings["failIfExtra"] = true;
  settings["rejectDupKeys"] = false;
  settings["allowSpecialFloats"] = false;
  settings["skipBom"] = false;
  return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// The legacy file is only ever the "note.a" beside a "note.b".
void deleteLegacyFileBeside(const BvString& path) {
  if (!EqualIgnoringCase(FileNameOfPath(path), store_detail::kEncodedDataFileName))
    return;
  const BvString legacy = FolderOfPath(path) + store_detail::kLegacyDataFileName;
  unlink(ToUtf8(legacy).c_str());
}

}  // namespace

std::uint64_t MaxDataFileBytes() {
  const CQxNoteService* service = bvNoteService();
  return service != nullptr ? service->MaxDataFileBytes()
                            : CQxNoteService::kDefaultMaxDataFileBytes;
}

TextReadOutcome ReadPlainText(const BvString& path) {
  TextReadOutcome outcome;
  // Opening without blocking: a FIFO nobody writes to would wait for a writer for good.
  const int fd = open(ToUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return outcome;
  const DescriptorCloser closer(fd);
  // The checks are made on the file opened, whatever the path names by now.
  struct stat status {};
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode))
    return outcome;
  if (!S_ISREG(status.st_mode)) {
    outcome.status = DataReadStatus::kNotARegularFile;
    return outcome;
  }
  const std::uint64_t limit = MaxDataFileBytes();
  outcome.fileSize = static_cast<std::uint64_t>(status.st_size);
  if (outcome.fileSize > limit) {
    outcome.status = DataReadStatus::kTooLarge;
    return outcome;
  }
  std::string content;
  content.reserve(static_cast<std::size_t>(outcome.fileSize));
  if (!readUpTo(fd, limit, content))
    return outcome;
  if (content.size() > limit) {
    outcome.fileSize = content.size();
    outcome.status = DataReadStatus::kTooLarge;
    return outcome;
  }
  outcome.status = DataReadStatus::kOk;
  outcome.text = std::move(content);
  outcome.stamp = store_detail::StampOfStatus(path, status);
  return outcome;
}

TextReadOutcome ReadDataText(const BvString& path) {
  TextReadOutcome read = ReadPlainText(path);
  if (!read || !isEncodedPath(path))
    return read;
  TextReadOutcome outcome;
  outcome.fileSize = read.fileSize;
  std::string text;
  outcome.status = decode(read.text, text);
  if (outcome) {
    outcome.text = std::move(text);
    outcome.stamp = std::move(read.stamp);
  }
  return outcome;
}

DocumentReadOutcome ParseDataDocument(const std::string& text) {
  DocumentReadOutcome outcome;
  // Editors on some systems start a UTF-8 text with a byte order mark; the reader does not.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::size_t start =
      std::string_view(text).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  Json::Value parsed;
  try {
    // The reader reads numbers through a stream of the global C++ locale.
    const store_detail::ClassicLocaleScope classicLocale;
    if (!dataFileReader()->parse(text.data() + start, text.data() + text.size(), &parsed,
                                 nullptr)) {
      outcome.status = DataReadStatus::kNotJson;
      return outcome;
    }
  } catch (const Json::Exception&) {
    // The reader throws instead of reporting beyond its nesting limit.
    outcome.status = DataReadStatus::kNotJson;
    return outcome;
  }
  if (!isArrayOfObjects(parsed)) {
    outcome.status = DataReadStatus::kNotNoteArray;
    return outcome;
  }
  outcome.status = DataReadStatus::kOk;
  outcome.document.swap(parsed);
  return outcome;
}

DocumentReadOutcome ReadDataDocument(const BvString& path) {
  TextReadOutcome read = ReadDataText(path);
  if (!read) {
    DocumentReadOutcome failed;
    failed.status = read.status;
    failed.fileSize = read.fileSize;
    return failed;
  }
  DocumentReadOutcome outcome = ParseDataDocument(read.text);
  outcome.fileSize = read.fileSize;
  if (outcome)
    outcome.stamp = std::move(read.stamp);
  return outcome;
}

DocumentWriteOutcome WriteDataDocument(const BvString& path, const Json::Value& root) {
  std::string text = Json::FastWriter().write(root);
  const CQxNoteService* service = bvNoteService();
  if (service == nullptr)
    return {SaveError::kNoNoteService};
  std::string header, key, body;
  if (!service->NewHeaderAndKey(header, key) || !service->EncodeBody(text, key, body))
    return {SaveError::kEncodingFailed};
  // The text goes before the file is written, so that a large file is held at most twice at
  // any moment; header and body are written one after the other, without being joined.
  std::string().swap(text);
  DocumentWriteOutcome outcome;
  if (!WriteFileAtomically(ToUtf8(path), {header, body}, &outcome.error))
    return outcome;
  deleteLegacyFileBeside(path);
  return outcome;
}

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

#include <cerrno>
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

// With stamp, also the version of the file that was read.
bool readWholeFile(const BvString& path, std::string& bytes, DataFileStamp* stamp) {
  const int fd = open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  std::string content;
  struct stat status {};
  const bool known = fstat(fd, &status) == 0;
  if (known && status.st_size > 0)
    content.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  bool complete = true;
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0)
      break;
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0) {
      complete = false;
      break;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  if (!complete)
    return false;
  bytes = std::move(content);
  if (stamp != nullptr)
    *stamp = known ? store_detail::StampOfStatus(path, status) : DataFileStamp{};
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

TextReadOutcome ReadDataText(const BvString& path) {
  TextReadOutcome outcome;
  std::string bytes;
  DataFileStamp stamp;
  if (!readWholeFile(path, bytes, &stamp))
    return outcome;
  std::string text;
  if (isEncodedPath(path)) {
    outcome.status = decode(bytes, text);
  } else {
    text = std::move(bytes);
    outcome.status = DataReadStatus::kOk;
  }
  if (outcome) {
    outcome.text = std::move(text);
    outcome.stamp = std::move(stamp);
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
    return failed;
  }
  DocumentReadOutcome outcome = ParseDataDocument(read.text);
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

// Reading an identity record with as few calls as a search through hundreds of them needs.
#include "identity/IdentityRecordText.h"

#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include <json/reader.h>

#include <array>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace store_detail {
namespace {

constexpr const char* kFingerprint = "fingerprint";
constexpr const char* kRevision = "revision";
constexpr const char* kDrawing = "drawing";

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

// A member that must be a string; empty texts are refused when required.
std::optional<BvString> textMember(const Json::Value& root, const char* name, bool required) {
  const Json::Value& value = root[name];
  if (!value.isString() || (required && value.asString().empty()))
    return std::nullopt;
  return FromUtf8(value.asString());
}

}  // namespace

std::optional<std::string> IdentityRecordText(int folderFd, const char* path) {
  const ScopedDescriptor file(
      openat(folderFd, path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0)
    return std::nullopt;
  // No status is asked for: a read shorter than asked is the end of a regular file, and one
  // byte more than a record may hold is enough to refuse it.
  std::array<char, kLargestIdentityRecord + 1> buffer;  // NOLINT: filled by read
  std::size_t size = 0;
  while (size < buffer.size()) {
    const std::size_t wanted = buffer.size() - size;
    const ssize_t got = read(file.get(), buffer.data() + size, wanted);
    if (got < 0)
      return std::nullopt;
    size += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < wanted)
      break;
  }
  if (size > kLargestIdentityRecord)
    return std::nullopt;
  return std::string(buffer.data(), size);
}

std::optional<NoteFolderIdentity> ParseIdentityRecord(std::string_view text) {
  Json::CharReaderBuilder builder;
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string ignored;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &ignored) || !root.isObject())
    return std::nullopt;
  const std::optional<BvString> fingerprint = textMember(root, kFingerprint, true);
  const std::optional<BvString> revision = textMember(root, kRevision, false);
  const std::optional<BvString> drawing = textMember(root, kDrawing, true);
  if (!fingerprint || !revision || !drawing || drawing->find(kPathSeparator) != BvString::npos)
    return std::nullopt;
  return NoteFolderIdentity{*fingerprint, *revision, *drawing};
}

}  // namespace store_detail

// Looking through the note folders beside a drawing for one of the same fingerprint.
#include <store/identity/SiblingNotes.h>

#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include "identity/IdentityRecordText.h"

#include <host/NativePath.h>

#include <dirent.h>

#include <memory>
#include <string_view>
#include <tuple>

namespace {

constexpr std::size_t kNoteFolderNameLength = 32;

bool isNoteFolderName(std::string_view name) {
  return name.size() == kNoteFolderNameLength &&
         name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

// Which of two candidates wins: a gone drawing, then the same revision, then the lower name.
auto rank(const SiblingNotes& candidate, const BvString& revision) {
  return std::tuple(candidate.drawingExists, candidate.identity.revision != revision,
                    candidate.noteFolder);
}

}  // namespace

std::optional<SiblingNotes> FindSiblingNotes(const BvString& drawingPath,
                                             const BvString& fingerprint,
                                             const BvString& revision) {
  if (fingerprint.empty())
    return std::nullopt;
  const BvString folder = FolderOfPath(drawingPath);
  const std::string ownName = ToUtf8(NoteFolderName(FileNameOfPath(drawingPath)));
  const std::unique_ptr<DIR, DirectoryCloser> directory(
      opendir(folder.empty() ? "." : NativePath(folder).c_str()));
  if (!directory)
    return std::nullopt;
  std::optional<SiblingNotes> best;
  const std::string wanted = ToUtf8(fingerprint);
  const std::string recordName = "/" + ToUtf8(kNoteFolderIdentityFileName);
  while (const dirent* entry = readdir(directory.get())) {
    const std::string_view name = entry->d_name;
    if (!isNoteFolderName(name) || name == ownName ||
        (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN))
      continue;
    // Only a record that holds the fingerprint's text is parsed.
    const std::optional<std::string> text = store_detail::IdentityRecordText(
        dirfd(directory.get()), (std::string(name) + recordName).c_str());
    if (!text || text->find(wanted) == std::string::npos)
      continue;
    std::optional<NoteFolderIdentity> identity = store_detail::ParseIdentityRecord(*text);
    if (!identity || identity->fingerprint != fingerprint ||
        ToUtf8(NoteFolderName(identity->drawingName)) != name)
      continue;
    SiblingNotes candidate{folder + FromUtf8(name) + kPathSeparator, *identity,
                           NativePathExists(folder + identity->drawingName)};
    if (!best || rank(candidate, revision) < rank(*best, revision))
      best = std::move(candidate);
  }
  return best;
}

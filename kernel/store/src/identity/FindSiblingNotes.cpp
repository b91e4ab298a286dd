// Looking through the note folders beside a drawing for one of the same fingerprint.
#include <store/identity/SiblingNotes.h>

#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include "identity/IdentityRecordText.h"

#include <host/NativePath.h>

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr std::size_t kNoteFolderNameLength = 32;
// The records are read by up to this many threads, each taking at least kFoldersPerReader
// folders: the search is three system calls per folder, and a folder of hundreds of drawings
// would otherwise make the opening wait for them one after the other.
constexpr std::size_t kMostReaders = 4;
constexpr std::size_t kFoldersPerReader = 64;

bool isNoteFolderName(std::string_view name) {
  return name.size() == kNoteFolderNameLength &&
         name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

// The names of the folders beside the drawing that are named as note folders are, but its own.
std::vector<std::string> noteFolderNames(DIR* directory, std::string_view ownName) {
  std::vector<std::string> names;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (isNoteFolderName(name) && name != ownName &&
        (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN))
      names.emplace_back(name);
  }
  return names;
}

// The record of the named folder when it is of that fingerprint and names a drawing whose note
// folder it is. Only a record that holds the fingerprint's text is parsed.
std::optional<NoteFolderIdentity> matchingRecord(int folderFd, const std::string& name,
                                                 const std::string& wanted,
                                                 const BvString& fingerprint) {
  const std::string record = name + "/" + ToUtf8(kNoteFolderIdentityFileName);
  const std::optional<std::string> text =
      store_detail::IdentityRecordText(folderFd, record.c_str());
  if (!text || text->find(wanted) == std::string::npos)
    return std::nullopt;
  std::optional<NoteFolderIdentity> identity = store_detail::ParseIdentityRecord(*text);
  if (!identity || identity->fingerprint != fingerprint ||
      ToUtf8(NoteFolderName(identity->drawingName)) != name)
    return std::nullopt;
  return identity;
}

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
  const std::unique_ptr<DIR, DirectoryCloser> directory(
      opendir(folder.empty() ? "." : NativePath(folder).c_str()));
  if (!directory)
    return std::nullopt;
  const std::vector<std::string> names =
      noteFolderNames(directory.get(), ToUtf8(NoteFolderName(FileNameOfPath(drawingPath))));

  // Each reader takes every readers-th name and fills its own slots: no lock is needed.
  const std::string wanted = ToUtf8(fingerprint);
  const int folderFd = dirfd(directory.get());
  std::vector<std::optional<NoteFolderIdentity>> records(names.size());
  const std::size_t readers =
      std::clamp<std::size_t>(names.size() / kFoldersPerReader, 1, kMostReaders);
  const auto read = [&](std::size_t first) {
    for (std::size_t i = first; i < names.size(); i += readers)
      records[i] = matchingRecord(folderFd, names[i], wanted, fingerprint);
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t reader = 1; reader < readers; ++reader)
      helpers.emplace_back(read, reader);
    read(0);
  }

  std::optional<SiblingNotes> best;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!records[i])
      continue;
    SiblingNotes candidate{folder + FromUtf8(names[i]) + kPathSeparator, *records[i],
                           NativePathExists(folder + records[i]->drawingName)};
    if (!best || rank(candidate, revision) < rank(*best, revision))
      best = std::move(candidate);
  }
  return best;
}

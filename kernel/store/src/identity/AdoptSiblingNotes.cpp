// Moving or copying a sibling's note folder to a drawing's own note folder, whole or not at all.
#include <store/identity/SiblingNotes.h>

#include <store/datafile/DataFile.h>
#include <store/datafile/DataFileLock.h>
#include <store/datafile/PathParts.h>

#include "datafile/DataFileNames.h"

#include <host/NativePath.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

std::error_code systemError() { return {errno, std::system_category()}; }

// Renames from to to unless something is at to already; EEXIST then.
std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
    return systemError();
  return {};
}

std::error_code syncPath(const std::filesystem::path& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0)
    return systemError();
  const std::error_code error = fsync(fd) != 0 ? systemError() : std::error_code();
  close(fd);
  return error;
}

// Copies every regular file of the folder but its lock and its record into the new folder,
// each synced; the folder's other entries stay behind.
std::error_code copyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
    const std::filesystem::path name = entry.path().filename();
    if (name == store_detail::kLockFileName || name == kNoteFolderIdentityFileName ||
        entry.is_symlink(error) || !entry.is_regular_file(error))
      continue;
    if (!std::filesystem::copy_file(entry.path(), to / name, error))
      return error;
    if (error = syncPath(to / name, O_RDONLY); error)
      return error;
  }
  return error;
}

AdoptionOutcome failedOrThere(std::error_code error, const std::filesystem::path& target) {
  std::error_code ignored;
  if (std::filesystem::exists(target, ignored))
    return {AdoptionOutcome::Kind::kAlreadyThere, {}};
  return {AdoptionOutcome::Kind::kFailed, error};
}

// A hidden folder beside the target (a path without its last separator), which no search takes
// for a note folder; its wide path, or empty with error set.
BvString makeCopyFolder(const BvString& target, std::error_code& error) {
  const BvString pattern = FolderOfPath(target) + L"." + FileNameOfPath(target) + L".copy-XXXXXX";
  std::string made = NativePath(pattern).string();
  if (mkdtemp(made.data()) == nullptr) {
    error = systemError();
    return {};
  }
  // Only the six letters at the end changed, and they are ASCII.
  constexpr std::size_t kRandomLetters = 6;
  BvString copy = pattern.substr(0, pattern.size() - kRandomLetters);
  for (std::size_t i = made.size() - kRandomLetters; i < made.size(); ++i)
    copy += static_cast<wchar_t>(made[i]);
  return copy;
}

AdoptionOutcome copyFolder(const std::filesystem::path& from, const BvString& target,
                           const NoteFolderIdentity& identity) {
  std::error_code error;
  const BvString copy = makeCopyFolder(target, error);
  if (error)
    return {AdoptionOutcome::Kind::kFailed, error};
  error = copyFiles(from, NativePath(copy));
  if (!error)
    error = WriteNoteFolderIdentity(copy + kPathSeparator, identity);
  if (!error)
    error = renameWithoutReplacing(NativePath(copy), NativePath(target));
  if (!error)
    return {AdoptionOutcome::Kind::kDone, {}};
  std::error_code ignored;
  std::filesystem::remove_all(NativePath(copy), ignored);
  return failedOrThere(error, NativePath(target));
}

}  // namespace

AdoptionOutcome AdoptSiblingNotes(const SiblingNotes& sibling, const BvString& drawingPath,
                                  NoteAdoption how) {
  const BvString noteFolder = FolderOfPath(DataFilePathFor(drawingPath));
  const BvString target = noteFolder.substr(0, noteFolder.size() - 1);
  const std::filesystem::path from =
      NativePath(sibling.noteFolder.substr(0, sibling.noteFolder.size() - 1));
  NoteFolderIdentity identity = sibling.identity;
  identity.drawingName = FileNameOfPath(drawingPath);
  const DataFileLock lock(sibling.noteFolder, kDataFileLockWait);
  if (lock.error())
    return failedOrThere(lock.error(), NativePath(target));
  if (how == NoteAdoption::kCopy)
    return copyFolder(from, target, identity);
  if (const std::error_code error = renameWithoutReplacing(from, NativePath(target)); error)
    return failedOrThere(error, NativePath(target));
  (void)syncPath(NativePath(target).parent_path(), O_RDONLY | O_DIRECTORY);
  // The notes are there whatever becomes of the record: the folder's name finds them.
  (void)WriteNoteFolderIdentity(noteFolder, identity);
  return {AdoptionOutcome::Kind::kDone, {}};
}

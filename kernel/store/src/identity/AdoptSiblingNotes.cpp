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
#include <random>
#include <sys/stat.h>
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

// Six letters or digits picked at random, as mkdtemp picks them.
BvString randomLetters() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr int kCount = 6;
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  BvString letters;
  for (int i = 0; i < kCount; ++i)
    letters += static_cast<wchar_t>(kLetters[pick(device)]);
  return letters;
}

// A hidden folder beside the target (a path without its last separator), which no search takes
// for a note folder; its wide path, or empty with error set. It is made as a save makes a note
// folder (0777 less the umask, the setgid bit of a setgid parent), not with mkdtemp's 0700,
// which would keep the notes from the other users of a shared folder.
BvString makeCopyFolder(const BvString& target, std::error_code& error) {
  constexpr int kAttempts = 100;
  const BvString prefix = FolderOfPath(target) + L"." + FileNameOfPath(target) + L".copy-";
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    BvString copy = prefix + randomLetters();
    if (mkdir(NativePath(copy).c_str(), 0777) == 0)
      return copy;
    if (errno != EEXIST)
      break;
  }
  error = systemError();
  return {};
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

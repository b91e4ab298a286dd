// Locked temporary files, and removing those their writers left behind.
#include <bvad/BvTemporaryFiles.h>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace {

// Creates temporary files that their writer holds locked, and removes those whose writer is gone.
// Two kinds of name are used: one built from the process id and a process-wide counter, and one
// with a random ending from mkostemp. The exclusive flock taken at creation links both halves: it
// lasts while the writer keeps the descriptor open, so the cleanup takes a lock it can get as a
// sign that the file was abandoned. The name tests keep the cleanup away from other files in the
// folder.
constexpr char kTemporaryMark[] = ".tmp";
constexpr std::string_view kPartMark = ".part-";
constexpr std::size_t kPartRandomLength = 6;
// A temporary file changed less long ago than this may belong to a writer between creating
// and locking it.
constexpr std::time_t kQuietSeconds = 10;

// Shared by all threads of the process; each attempt takes a new number, so two calls in one
// process do not try the same number.
std::atomic<unsigned> g_counter{0};

// "a" gives ".", "/a" gives "/" and "/d/a" gives "/d".
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Empty text is refused, so a name lacking the process id or the number does not match.
bool allDigits(std::string_view text) {
  if (text.empty())
    return false;
  for (const char c : text)
    if (c < '0' || c > '9')
      return false;
  return true;
}

// "NAME.tmpPID-N" for the file NAME.
bool isTemporaryOf(std::string_view entry, std::string_view fileName) {
  if (!entry.starts_with(fileName) || !entry.substr(fileName.size()).starts_with(kTemporaryMark))
    return false;
  // sizeof counts the closing NUL, hence the minus one. For "a.json.tmp12-3" and the file "a.json"
  // the rest is "12-3", split at the dash into "12" and "3".
  const std::string_view rest = entry.substr(fileName.size() + sizeof kTemporaryMark - 1);
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && allDigits(rest.substr(0, dash)) &&
         allDigits(rest.substr(dash + 1));
}

// "NAME.part-XXXXXX", as mkstemp makes it, for a NAME that is not empty.
bool isPartFile(std::string_view entry) {
  // The last mark counts, since NAME may itself contain ".part-".
  const std::size_t mark = entry.rfind(kPartMark);
  if (mark == std::string_view::npos || mark == 0)
    return false;
  const std::string_view random = entry.substr(mark + kPartMark.size());
  return random.size() == kPartRandomLength &&
         std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes one left-behind temporary file: a regular file, quiet for a while, whose lock nobody
// holds, and still the file at that name when it is removed.
void removeWhenStale(const std::string& temporaryPath) {
  // O_NOFOLLOW refuses a symbolic link at the name, and O_NONBLOCK keeps a FIFO of that name from
  // holding up the cleanup.
  const int fd = open(temporaryPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return;
  struct stat opened {};
  struct stat named {};
  // The lock comes before lstat: another process may have replaced the file since open, and device
  // and inode show whether the name still leads to the file locked here. A file changed at second
  // 100 is stale from second 110.
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      opened.st_mtime + kQuietSeconds <= std::time(nullptr) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(temporaryPath.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino)
    unlink(temporaryPath.c_str());
  // Closing also releases the lock, so it is held across the unlink.
  close(fd);
}

// Every entry of folder that names one of the files looked for and is stale.
template <typename Predicate>
void removeStaleEntries(const std::string& folder, Predicate isLookedFor) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr)
    return;
  while (const dirent* entry = readdir(entries)) {
    if (isLookedFor(std::string_view(entry->d_name)))
      removeWhenStale(folder + "/" + entry->d_name);
  }
  closedir(entries);
}

}  // namespace

int bvCreateLockedTemporary(const std::string& path, std::string& temporaryPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Process 123 may get "a.json.tmp123-0". O_EXCL refuses an existing name, and the next attempt
    // takes the next number.
    temporaryPath = path + kTemporaryMark + std::to_string(getpid()) + "-" +
                    std::to_string(g_counter.fetch_add(1));
    const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST)
      continue;
    if (fd < 0)
      return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // close and unlink may change errno, so the caller's reason is kept across them.
      const int reason = errno;
      close(fd);
      unlink(temporaryPath.c_str());
      errno = reason;
      return -1;
    }
    // The caller owns the descriptor; closing it gives up the lock.
    return fd;
  }
  errno = EEXIST;
  return -1;
}

int bvCreateLockedPartFile(const std::string& path, std::string& partPath) {
  std::string pattern = path + std::string(kPartMark) + "XXXXXX";
  // mkostemp replaces the six X in place, so it needs a writable copy of the name. partPath is set
  // only on success.
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0)
    return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(fd);
    unlink(pattern.c_str());
    errno = reason;
    return -1;
  }
  partPath = pattern;
  return fd;
}

bool bvIsTemporaryNameOf(std::string_view entry, std::string_view fileName) {
  return isTemporaryOf(entry, fileName) ||
         (entry.starts_with(fileName) && entry.substr(fileName.size()).starts_with(kPartMark) &&
          isPartFile(entry));
}

void bvRemoveStalePartFiles(const std::string& folder) {
  removeStaleEntries(folder, [](std::string_view entry) { return isPartFile(entry); });
}

// Looks only for the numbered kind; files with the random ending are left to
// bvRemoveStalePartFiles.
void bvRemoveStaleTemporaries(const std::string& path) {
  const std::string fileName = fileNameOf(path);
  removeStaleEntries(folderOf(path), [&fileName](std::string_view entry) {
    return isTemporaryOf(entry, fileName);
  });
}

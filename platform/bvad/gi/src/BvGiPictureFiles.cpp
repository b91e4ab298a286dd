// Finding and reading the picture files of raster images.
#include "BvGiPictureFiles.h"

#include <bvad/BvUtf8.h>

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

// Pictures kept in memory, so that a window repainting reads each file once.
constexpr std::size_t kMostKeptPictures = 32;

// One remembered read. The entry answers for its path only while the file's size and write time
// both equal these. An empty picture is remembered too, so a file Qt cannot read is not decoded
// again until it changes.
struct KeptPicture {
  std::uintmax_t size;
  std::filesystem::file_time_type time;
  std::optional<QImage> picture;
};

std::map<std::string, KeptPicture>& keptPictures() {
  // Built at the first call and kept until the program ends. It is handed out by reference, so the
  // lookup and the store work on the same map.
  static std::map<std::string, KeptPicture> kept;
  return kept;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code answers false for a missing or unreachable path instead of
  // throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

BvString bvgiPictureFileLeafName(const BvString& fileName) {
  // Either separator counts, whatever the system: "C:\pics\a.png" and "pics/a.png" both give
  // "a.png". A name that ends in a separator gives an empty string.
  const std::size_t slash = fileName.find_last_of(L"/\\");
  return slash == BvString::npos ? fileName : fileName.substr(slash + 1);
}

std::vector<std::string> bvgiPictureFilesBeside(const BvString& drawingPath,
                                                const BvString& fileName) {
  std::vector<std::string> files;
  if (drawingPath.empty() || fileName.empty())
    return files;
  const std::filesystem::path folder = std::filesystem::path(bvToUtf8(drawingPath)).parent_path();
  BvString relative = fileName;
  // Where a backslash is an ordinary character, "pics\a.png" would be a single file name; with
  // slashes it splits into folder and file.
  std::replace(relative.begin(), relative.end(), L'\\', L'/');
  const std::filesystem::path named(bvToUtf8(relative));
  // Joining an absolute name to the folder would drop the folder, so such a name is left to the
  // search by its last part below.
  if (named.is_relative() && isRegularFile(folder / named))
    files.push_back((folder / named).string());
  const std::filesystem::path leaf = folder / bvToUtf8(bvgiPictureFileLeafName(fileName));
  // A bare "a.png" leads to the same path by both ways; the comparison keeps it from being listed
  // twice.
  if (isRegularFile(leaf) && (files.empty() || files.front() != leaf.string()))
    files.push_back(leaf.string());
  return files;
}

std::optional<QImage> bvgiPictureOfFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    return std::nullopt;
  // Size and time are taken before the pixels. If the file changes during the read, the entry
  // carries the old stamp and the next call reads the file again.
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
  if (error)
    return std::nullopt;
  std::map<std::string, KeptPicture>& kept = keptPictures();
  if (const auto found = kept.find(path);
      found != kept.end() && found->second.size == size && found->second.time == time)
    return found->second.picture;
  QImageReader reader(QString::fromStdString(path));
  QImage picture = reader.read();
  // A failed read becomes an empty optional here and is stored like a picture.
  std::optional<QImage> read = picture.isNull() ? std::nullopt : std::optional(std::move(picture));
  // A full map is emptied as a whole, so no order of use has to be kept. Pictures already handed
  // out stay valid, as a QImage shares ownership of its pixels.
  if (kept.size() >= kMostKeptPictures)
    kept.clear();
  kept[path] = {size, time, read};
  return read;
}

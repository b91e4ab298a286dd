// The note service's media downloads: the transfer goes into a temporary file beside the target,
// which takes the target's name only once it is complete (and, for a recording, WAV). On the
// user-interface thread a transfer that takes a while shows a busy line and stops at Escape.
#include <bvad/QxNoteService.h>

#include <bvad/BvUtf8.h>
#include <ui/BusyLine.h>

#include "MediaTransfer.h"
#include "PartFile.h"
#include "WavConversion.h"

#include <optional>
#include <string>

namespace {

using namespace bvnote_download;

// "\nDownloading NAME... (Esc cancels)" for the file of localPath.
std::wstring busyLineFor(const BvString& localPath) {
  const std::size_t slash = localPath.find_last_of(L'/');
  const BvString name = slash == BvString::npos ? localPath : localPath.substr(slash + 1);
  return L"\nDownloading " + name + L"... (Esc cancels)";
}

// Fetches the key into a part file beside localPath; false when the key is refused, the
// transfer failed or the user stopped it.
bool fetchInto(PartFile& part, const BvString& fileKey, const BvString& localPath) {
  const std::optional<std::string> url = mediaUrlOf(bvToUtf8(fileKey));
  if (!url || !part.isOpen())
    return false;
  BvUiBusyLine busy(busyLineFor(localPath));
  return fetchUrl(*url, part.descriptor(), transferLimitsFromSettings(),
                  [&busy] { return busy.escapePressed(); });
}

}  // namespace

bool CQxNoteService::DownloadFile(const BvString& fileKey, const BvString& localPath) const {
  if (localPath.empty())
    return false;
  PartFile part(bvToUtf8(localPath));
  return fetchInto(part, fileKey, localPath) && part.commit();
}

bool CQxNoteService::DownloadVoiceFile(const BvString& fileKey, const BvString& localPath) const {
  if (localPath.empty())
    return false;
  const std::string target = bvToUtf8(localPath);
  PartFile fetched(target);
  if (!fetchInto(fetched, fileKey, localPath))
    return false;
  if (isWavFile(fetched.path()))
    return fetched.commit();
  PartFile converted(target);
  return converted.isOpen() && convertToWav(fetched.path(), converted.path()) && converted.commit();
}

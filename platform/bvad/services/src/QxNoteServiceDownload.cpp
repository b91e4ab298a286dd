// The note service's media downloads: the transfer goes into a temporary file beside the target,
// which takes the target's name only once it is complete (and, for a recording, WAV).
#include <bvad/QxNoteService.h>

#include <bvad/BvUtf8.h>

#include "MediaTransfer.h"
#include "PartFile.h"
#include "WavConversion.h"

#include <optional>
#include <string>

namespace {

using namespace bvnote_download;

// Fetches the key into a part file beside target; none when the key is refused or the transfer
// failed.
bool fetchInto(PartFile& part, const BvString& fileKey) {
  const std::optional<std::string> url = mediaUrlOf(bvToUtf8(fileKey));
  return url && part.isOpen() && fetchUrl(*url, part.descriptor(), transferLimitsFromSettings());
}

}  // namespace

bool CQxNoteService::DownloadFile(const BvString& fileKey, const BvString& localPath) const {
  if (localPath.empty())
    return false;
  PartFile part(bvToUtf8(localPath));
  return fetchInto(part, fileKey) && part.commit();
}

bool CQxNoteService::DownloadVoiceFile(const BvString& fileKey, const BvString& localPath) const {
  if (localPath.empty())
    return false;
  const std::string target = bvToUtf8(localPath);
  PartFile fetched(target);
  if (!fetchInto(fetched, fileKey))
    return false;
  if (isWavFile(fetched.path()))
    return fetched.commit();
  PartFile converted(target);
  return converted.isOpen() && convertToWav(fetched.path(), converted.path()) && converted.commit();
}

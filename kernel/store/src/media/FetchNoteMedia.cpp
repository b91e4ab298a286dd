// Making a media note's files local before its viewer opens: every missing file is tried, and
// the outcome says why one could not be made local.
#include <store/media/NoteMediaFetch.h>

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>

#include <bvad/QxGlSystem.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

// Where a media type keeps the files FetchNoteMedia makes local, and how the host fetches them.
struct MediaFiles {
  const BvArray<BvString>& localPaths;
  const BvArray<BvString>& keys;
  bool voice;
};

std::optional<MediaFiles> mediaFilesOf(const NoteRecord& record) {
  const NoteMediaFiles& media = record.media();
  switch (record.noteType) {
    case NoteTypePicture: return MediaFiles{media.localPaths, media.fileKeys, false};
    case NoteTypeVoice: return MediaFiles{media.localPaths, media.fileKeys, true};
    case NoteTypeVideo: return MediaFiles{media.coverLocalPaths, media.coverKeys, false};
    default: return std::nullopt;
  }
}

bool fileExists(const BvString& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::exists(std::filesystem::path(path), ignored);
}

constexpr MediaFetchOutcome kNotCached{MediaFetchOutcome::Kind::kNotCached, false, false};

// Steps 3 and 4: each file of the record whose local file is missing.
MediaFetchOutcome fetchMissingFiles(const NoteRecord& record) {
  MediaFetchOutcome outcome;
  if (record.media().fileKeys.isEmpty()) {
    outcome.keyMissing = true;
    outcome.kind = MediaFetchOutcome::Kind::kFailed;
    return outcome;
  }
  const std::optional<MediaFiles> files = mediaFilesOf(record);
  if (!files)
    return outcome;
  const NoteMediaFiles& media = record.media();
  for (int k = 0; k < media.fileKeys.length() && k < media.localPaths.length(); ++k) {
    const BvString& path = k < files->localPaths.length() ? files->localPaths[k] : BvString();
    const BvString& key = k < files->keys.length() ? files->keys[k] : BvString();
    if (fileExists(path))
      continue;
    if (key.empty()) {
      outcome.keyMissing = true;
      outcome.kind = MediaFetchOutcome::Kind::kFailed;
    } else if (path.empty()) {
      outcome.pathMissing = true;
      outcome.kind = MediaFetchOutcome::Kind::kFailed;
    } else if (CQxNoteService* service = bvNoteService(); service != nullptr) {
      const bool fetched =
          files->voice ? service->DownloadVoiceFile(key, path) : service->DownloadFile(key, path);
      if (!fetched)
        outcome.kind = MediaFetchOutcome::Kind::kFailed;
    }
  }
  return outcome;
}

}  // namespace

MediaFetchOutcome FetchNoteMedia(const NoteStore& store, const BvString& noteId) {
  const DrawingNotes* drawing = store.FindDrawing(WorkingDatabase());
  if (drawing == nullptr)
    return kNotCached;
  const std::vector<NoteRecord>& records = drawing->MediaRecords();
  const auto record = std::find_if(records.begin(), records.end(),
                                   [&noteId](const NoteRecord& r) { return r.localId == noteId; });
  if (record == records.end())
    return kNotCached;
  // A copy: the fetch runs the host's note service, which may show a progress dialog.
  return fetchMissingFiles(NoteRecord(*record));
}

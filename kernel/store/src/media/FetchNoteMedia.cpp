// Making a media note's files local before its viewer opens: every missing file is tried, and
// the outcome says why one could not be made local.
#include <store/media/NoteMediaFetch.h>

#include <drawing/WorkingDatabase.h>
#include <host/NativePath.h>
#include <notekind/NoteKinds.h>
#include <store/NoteStore.h>

#include <bvad/QxGlSystem.h>

#include <algorithm>
#include <optional>

namespace {

// The lists of a record that hold the files its viewer needs local, and how the host fetches
// them; none for a kind whose viewer needs no file.
struct MediaFiles {
  const BvArray<BvString>& localPaths;
  const BvArray<BvString>& keys;
  bool recordings;
};

std::optional<MediaFiles> mediaFilesOf(const NoteRecord& record) {
  const NoteKind* kind = FindNoteKind(record.noteType);
  const NoteMediaFiles& media = record.media();
  switch (kind != nullptr ? kind->viewerFiles : ViewerFiles::None) {
    case ViewerFiles::Files: return MediaFiles{media.localPaths, media.fileKeys, false};
    case ViewerFiles::Recordings: return MediaFiles{media.localPaths, media.fileKeys, true};
    case ViewerFiles::Covers: return MediaFiles{media.coverLocalPaths, media.coverKeys, false};
    case ViewerFiles::None: break;
  }
  return std::nullopt;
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
    if (NativePathExists(path))
      continue;
    if (key.empty()) {
      outcome.keyMissing = true;
      outcome.kind = MediaFetchOutcome::Kind::kFailed;
    } else if (path.empty()) {
      outcome.pathMissing = true;
      outcome.kind = MediaFetchOutcome::Kind::kFailed;
    } else if (CQxNoteService* service = bvNoteService(); service != nullptr) {
      const bool fetched = files->recordings ? service->DownloadVoiceFile(key, path)
                                             : service->DownloadFile(key, path);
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

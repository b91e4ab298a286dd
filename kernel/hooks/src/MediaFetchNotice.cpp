// The store makes the files local; a failure is told here, in one box per note.
#include "MediaFetchNotice.h"

#include <host/DownloadTexts.h>
#include <store/media/NoteMediaFetch.h>

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

bool MakeNoteMediaLocal(const NoteStore& store, const BvString& noteId) {
  const MediaFetchOutcome outcome = FetchNoteMedia(store, noteId);
  if (outcome.failed())
    (void)bvuiMessageBox(kpsw_bvadMainWnd(),
                         media_texts::DownloadFailureText(outcome.keyMissing, outcome.pathMissing),
                         media_texts::kNoticeTitle, BvUiMessageButtons::Ok);
  return static_cast<bool>(outcome);
}

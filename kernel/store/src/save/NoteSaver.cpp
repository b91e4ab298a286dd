// Bringing a drawing's data file up to date with the notes in the drawing.
#include <store/NoteStore.h>

#include "Texts.h"
#include "save/SaveSteps.h"

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

namespace {

// Saving raises notes of a lower version to the running one: the user confirms with OK.
bool confirmVersionUpgrade() {
  return bvuiMessageBox(kpsw_bvadMainWnd(), store_texts::kUpgradeWarning, store_texts::kNoticeTitle,
                        BvUiMessageButtons::OkCancel) == IDOK;
}

}  // namespace

bool NoteStore::SaveNotes(const BvString& drawingPath) {
  std::vector<NoteRecord> drawingRecords;
  CollectRecords(drawingRecords);
  const store_detail::SaveFilePaths paths = store_detail::SaveFilePathsFor(drawingPath);

  std::vector<NoteRecord> fileRecords;
  Json::Value document;
  if (!ReadNoteFile(fileRecords, paths.read, std::nullopt, &document)) {
    if (drawingRecords.empty())
      return false;
    return store_detail::WriteRecords(drawingRecords, paths, nullptr);
  }

  const store_detail::ComparisonOutcome outcome =
      store_detail::MarkChanges(fileRecords, drawingRecords);
  if (!outcome.changed)
    return false;
  if (outcome.upgrade && !confirmVersionUpgrade())
    return false;
  return store_detail::WriteRecords(fileRecords, paths, &document);
}

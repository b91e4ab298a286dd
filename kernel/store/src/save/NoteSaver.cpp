// Bringing a drawing's data file up to date with the notes in the drawing.
#include <store/NoteStore.h>

#include "save/SaveSteps.h"

#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>

namespace {

constexpr wchar_t kNoticeTitle[] = L"BrevaCAD 알림";
constexpr wchar_t kUpgradeWarning[] =
    L"현재 도면에 낮은 버전의 주석 내용이 포함되어 있습니다. 저장하면 낮은 버전 주석이 상위 버전 "
    L"주석이 되어 낮은 버전의 일부 주석을 보고 편집하지 못할 수 있습니다. 주의해서 작업 하십시오!";

// Saving raises notes of a lower version to the running one: the user confirms with OK.
bool confirmVersionUpgrade() {
  return bvuiMessageBox(kpsw_bvadMainWnd(), kUpgradeWarning, kNoticeTitle,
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

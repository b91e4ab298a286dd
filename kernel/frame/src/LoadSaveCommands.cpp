// The load and save commands and the note service's callbacks.
#include <frame/LoadSaveCommands.h>

#include <store/NoteStore.h>

#include <bvad/BvEdPrintf.h>

namespace {

constexpr wchar_t kSavingNotes[] =
    L"\n로컬 주석 데이터를 저장하는 중입니다. 잠시만 기다려 주십시오\u2026";
constexpr wchar_t kNotesSaved[] = L"\n주석 데이터 파일이 성공적으로 업데이트 되었습니다.";
constexpr wchar_t kNotesNotSaved[] = L"\n주석 데이터 파일을 업데이트하지 못했습니다.";

}  // namespace

void LoadNotesCommand() { GetNoteStore().ReloadDrawingNotes(); }

void SaveNotesCommand() {
  bvutPrintf(L"%ls", kSavingNotes);
  const bool saved = GetNoteStore().SaveNotes({});
  bvutPrintf(L"%ls", saved ? kNotesSaved : kNotesNotSaved);
}

bool LoadNotesCallback() { return GetNoteStore().LoadNotes({}); }

bool SaveNotesCallback() { return GetNoteStore().SaveNotes({}); }

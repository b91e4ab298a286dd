// The texts the module's commands and entry point shows, in one place.
#pragma once

namespace frame_texts {

inline constexpr const wchar_t* kSavingNotes =
    L"\n로컬 주석 데이터를 저장하는 중입니다. 잠시만 기다려 주십시오\u2026";
inline constexpr const wchar_t* kNotesSaved =
    L"\n주석 데이터 파일이 성공적으로 업데이트 되었습니다.";
inline constexpr const wchar_t* kNotesNotSaved = L"\n주석 데이터 파일을 업데이트하지 못했습니다.";
inline constexpr const wchar_t* kLoadingNotes =
    L"\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오\u2026";
inline constexpr const wchar_t* kNotesRefreshed =
    L"\n도면 주석 객체가 성공적으로 새로고침 되었습니다.";
inline constexpr const wchar_t* kNotesNotRefreshed = L"\n도면 주석 객체는 새로고침 되지 않습니다.";
// A format: the number of note records that could not be read and were skipped.
inline constexpr const wchar_t* kSkippedElements =
    L"\n주석 데이터 %zu개를 읽지 못해 건너뛰었습니다.";
// A format: the size of a data file that was not read, and the limit, in bytes.
inline constexpr const wchar_t* kDataFileTooLarge =
    L"\n주석 데이터 파일이 너무 커서 읽지 않았습니다: %llu바이트 (한도 %llu바이트)";
inline constexpr const wchar_t* kVersionNoticeTitle = L"버전 알림";
inline constexpr const wchar_t* kNewerNotesNotice =
    L"현재 CAD뷰어 버전이 낮아 일부 주석 보기 및 편집이 제한될 "
    L"수 있습니다. 전체 주석을 보려면 최신 "
    L"버전으로 업데이트 하십시오!";

// The creation commands' refusals; the viewport text begins with a line break and keeps the
// notice's own blanks.
inline constexpr const wchar_t* kNo3dCreation = L"3D모드에서는 주석 생성 미지원";
inline constexpr const wchar_t* kNoCreationInViewport =
    L"\n시구 가 활성화 되 었 을 때, 주석 명령 을 사용 할 수 없습니다.";

// QXNPROP: the selection prompt, the panel's confirmation and the notes without a shared row.
inline constexpr const wchar_t* kSelectNotes = L"\n주석 선택: ";
inline constexpr const wchar_t* kApplyNoteProperties =
    L"\n패널에서 속성을 바꾼 뒤 Enter 키를 누르십시오: ";
inline constexpr const wchar_t* kNoSharedNoteProperties =
    L"\n선택한 주석에는 함께 바꿀 수 있는 속성이 없습니다.";

// QXNSTATUS, QXNREPLY and QXNLIST: the review commands' prompts and lines. The status words
// and the filter's keys stay as typed.
inline constexpr const wchar_t* kReviewStatusPrompt = L"\n상태 [Open/Answered/Resolved/Closed]: ";
inline constexpr const wchar_t* kUnknownReviewStatus =
    L"\n상태는 Open, Answered, Resolved, Closed 중 하나입니다.";
// A format: the number of notes changed and the status word.
inline constexpr const wchar_t* kReviewStatusChanged =
    L"\n주석 %d개의 상태를 %ls(으)로 바꾸었습니다.";
// A format: the ID of a note whose review data cannot be read and is left as it is.
inline constexpr const wchar_t* kUnreadableReviewKept =
    L"\n주석 %ls의 검토 정보를 읽을 수 없어 그대로 둡니다.";
// Objects were picked for QXNSTATUS or QXNREPLY, none of them a note.
inline constexpr const wchar_t* kNoNoteSelected = L"\n선택한 객체 중 주석이 없습니다.";
inline constexpr const wchar_t* kSelectOneNote = L"\n답글을 달 주석 하나를 선택: ";
inline constexpr const wchar_t* kOneNoteOnly = L"\n주석을 하나만 선택하십시오.";
inline constexpr const wchar_t* kReplyTextPrompt = L"\n답글 내용: ";
// The text dialog's caption while it takes a reply, followed by the note's ID.
inline constexpr const wchar_t* kReplyDialogCaption = L"답글: 주석 ";
inline constexpr const wchar_t* kEmptyReply = L"\n빈 답글은 달지 않습니다.";
// A format: the note's ID and its number of comments after the reply.
inline constexpr const wchar_t* kReplyAdded = L"\n주석 %ls에 답글을 달았습니다 (의견 %zu개).";
inline constexpr const wchar_t* kNoteListFilterPrompt =
    L"\n필터 (예: status=open author=이름 kind=cloud layout=배치이름) <전체>: ";
// A format: the word of the filter that cannot be read.
inline constexpr const wchar_t* kBadFilterWord =
    L"\n필터를 읽을 수 없습니다: %ls (키는 status, author, kind, layout입니다)";
inline constexpr const wchar_t* kNoteListHeader =
    L"\nID | 종류 | 배치 | 작성자 | 작성 시각 | 상태 | 의견 수 | 첫 의견";
// A format: the number of notes listed.
inline constexpr const wchar_t* kNotesListed = L"\n주석 %zu개";
// Opening a drawing whose notes follow it from another file name. Formats: the other drawing's
// file name (and for a failure the system's reason).
inline constexpr const wchar_t* kNotesMoved =
    L"\n이름이 바뀐 도면 %ls의 주석을 이 도면으로 옮겼습니다.";
inline constexpr const wchar_t* kNotesNotMoved = L"\n도면 %ls의 주석을 옮기지 못했습니다: %ls";
inline constexpr const wchar_t* kCopyNotesTitle = L"주석 복사";
inline constexpr const wchar_t* kCopyNotesQuestion =
    L"같은 도면의 다른 파일 %ls에 주석이 있습니다. 그 주석을 이 도면으로 복사하시겠습니까?";
inline constexpr const wchar_t* kNotesCopied = L"\n도면 %ls의 주석을 이 도면으로 복사했습니다.";
inline constexpr const wchar_t* kNotesNotCopied = L"\n도면 %ls의 주석을 복사하지 못했습니다: %ls";
inline constexpr const wchar_t* kDrawingChangedSinceNotesSaved =
    L"\n주석을 마지막으로 저장한 뒤 도면이 바뀌었습니다.";

}  // namespace frame_texts

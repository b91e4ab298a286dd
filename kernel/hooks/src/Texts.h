// The texts the reactors and the selection filter show.
#pragma once

namespace hook_texts {

inline constexpr const wchar_t* kNotesFirstTip =
    L"Since the first selection is an annotation object, subsequent selections will "
    L"automatically filter out entity objects and select only annotation objects.";
inline constexpr const wchar_t* kEntitiesFirstTip =
    L"Since the first selection is an entity object, subsequent selections will automatically "
    L"filter out the annotation object and select only the entity object.";
// "Do not show again".
inline constexpr const wchar_t* kDoNotShowAgain = L"다시 표시하지 않음";
inline constexpr const wchar_t* kNotSupportedForNotes = L"Annotation does not support this feature";
// A format: the ID of a media note saved as new without its stored files.
inline constexpr const wchar_t* kMediaFilesUnknown =
    L"\n주석 %ls의 미디어 파일 정보를 찾지 못해 파일 목록 없이 저장했습니다.";
// A save of notes that failed, followed by the reason.
inline constexpr const wchar_t* kNotesNotSavedBecause = L"\n주석 데이터를 저장하지 못했습니다: ";
// The reasons of failed saves that are the store's, not the system's.
inline constexpr const wchar_t* kNoNoteService = L"주석 서비스를 사용할 수 없습니다";
inline constexpr const wchar_t* kEncodingFailed = L"주석 데이터를 인코딩하지 못했습니다";
inline constexpr const wchar_t* kDataFileBusy =
    L"다른 곳에서 같은 주석 데이터 파일을 저장하고 있습니다";
inline constexpr const wchar_t* kNotARegularFile =
    L"데이터 파일 자리에 일반 파일이 아닌 것이 있습니다";
inline constexpr const wchar_t* kLockNotARegularFile =
    L"note.lock 자리에 일반 파일이 아닌 것이 있습니다";
// A format: the limit of NoteService/MaxDataFileBytes in bytes.
inline constexpr const wchar_t* kDataFileTooLarge =
    L"주석 데이터 파일이 한도(%llu바이트)보다 큽니다";
// A data file that cannot be read, followed by why; and why, for a body that does not decode.
inline constexpr const wchar_t* kDataFileUnreadable = L"주석 데이터 파일을 읽을 수 없습니다: ";
inline constexpr const wchar_t* kUndecodableDataFile =
    L"다른 주석 서비스 비밀 값으로 인코딩되었거나 손상되었습니다";
// The other reasons a data file that is there cannot be read.
inline constexpr const wchar_t* kTooShortDataFile = L"인코딩된 데이터 파일로는 너무 짧습니다";
inline constexpr const wchar_t* kNotJsonDataFile = L"올바른 JSON이 아닙니다";
inline constexpr const wchar_t* kNotNoteArrayDataFile = L"주석 객체의 배열이 아닙니다";
inline constexpr const wchar_t* kNoteFolderUnreadable = L"주석 폴더를 읽을 수 없습니다: ";
// Asked (Yes/No) after those two before such a file is kept aside and replaced.
inline constexpr const wchar_t* kSetAsideQuestion =
    L". 이 파일을 따로 보관하고 현재 주석을 저장하시겠습니까?";
// A format: the path a data file that could not be read was kept under.
inline constexpr const wchar_t* kUnreadableKeptAside =
    L"\n읽을 수 없는 주석 데이터 파일을 %ls(으)로 보관했습니다.";
inline constexpr const wchar_t* kNoticeTitle = L"BrevaCAD 알림";
inline constexpr const wchar_t* kUpgradeWarning =
    L"현재 도면에 낮은 버전의 주석 내용이 포함되어 있습니다. 저장하면 낮은 버전 주석이 상위 버전 "
    L"주석이 되어 낮은 버전의 일부 주석을 보고 편집하지 못할 수 있습니다. 주의해서 작업 하십시오!";

}  // namespace hook_texts

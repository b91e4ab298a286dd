// The texts the note store shows, in one place.
#pragma once

namespace store_texts {

inline constexpr const wchar_t* kLoadingNotes =
    L"\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오\u2026";
inline constexpr const wchar_t* kNotesRefreshed =
    L"\n도면 주석 객체가 성공적으로 새로고침 되었습니다.";
inline constexpr const wchar_t* kNotesNotRefreshed = L"\n도면 주석 객체는 새로고침 되지 않습니다.";
// A format: the number of note records that could not be read and were skipped.
inline constexpr const wchar_t* kSkippedElements =
    L"\n주석 데이터 %zu개를 읽지 못해 건너뛰었습니다.";
// A format: the ID of a media note saved as new without its stored files.
inline constexpr const wchar_t* kMediaFilesUnknown =
    L"\n주석 %ls의 미디어 파일 정보를 찾지 못해 파일 목록 없이 저장했습니다.";
inline constexpr const wchar_t* kDataFileBusy =
    L"\n다른 곳에서 같은 주석 데이터 파일을 저장하고 있어 저장하지 못했습니다.";
inline constexpr const wchar_t* kNoticeTitle = L"BrevaCAD 알림";
inline constexpr const wchar_t* kUpgradeWarning =
    L"현재 도면에 낮은 버전의 주석 내용이 포함되어 있습니다. 저장하면 낮은 버전 주석이 상위 버전 "
    L"주석이 되어 낮은 버전의 일부 주석을 보고 편집하지 못할 수 있습니다. 주의해서 작업 하십시오!";

}  // namespace store_texts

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
// A save of notes that failed, followed by the reason.
inline constexpr const wchar_t* kNotesNotSavedBecause = L"\n주석 데이터를 저장하지 못했습니다: ";
// Reasons of failed saves that are not the system's.
inline constexpr const wchar_t* kNoNoteService = L"주석 서비스를 사용할 수 없습니다";
inline constexpr const wchar_t* kEncodingFailed = L"주석 데이터를 인코딩하지 못했습니다";
inline constexpr const wchar_t* kDataFileBusy =
    L"다른 곳에서 같은 주석 데이터 파일을 저장하고 있습니다";
inline constexpr const wchar_t* kNotARegularFile =
    L"데이터 파일 자리에 일반 파일이 아닌 것이 있습니다";

}  // namespace store_texts

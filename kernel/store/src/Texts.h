// The reasons the store gives for a failed save, in one place.
#pragma once

namespace store_texts {

// Reasons of failed saves that are not the system's.
inline constexpr const wchar_t* kNoNoteService = L"주석 서비스를 사용할 수 없습니다";
inline constexpr const wchar_t* kEncodingFailed = L"주석 데이터를 인코딩하지 못했습니다";
inline constexpr const wchar_t* kDataFileBusy =
    L"다른 곳에서 같은 주석 데이터 파일을 저장하고 있습니다";
inline constexpr const wchar_t* kNotARegularFile =
    L"데이터 파일 자리에 일반 파일이 아닌 것이 있습니다";

}  // namespace store_texts

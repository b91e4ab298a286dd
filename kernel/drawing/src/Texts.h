// The command-line texts of the plug-in frame, in one place.
#pragma once

namespace drawing_texts {

inline constexpr const wchar_t* kInitialisingEnvironment = L"\n주석 환경 초기화중...";
inline constexpr const wchar_t* kTextStyleTableNotOpened = L"\n문자 스타일 시트를 열지 못했습니다.";
inline constexpr const wchar_t* kCreatingTextStyle = L"\n주석 문자 스타일 생성중...";
inline constexpr const wchar_t* kTextStyleNotCreated = L"\n주석 파일 스타일을 생성하지 못했습니다!";
inline constexpr const wchar_t* kAdjustingTextStyle = L"\n주석 파일 스타일 수정";
inline constexpr const wchar_t* kLayerTableNotOpened = L"\n도면층 스타일 시트를 열지 못했습니다.";
inline constexpr const wchar_t* kCreatingLayer = L"\n주석 도면층 스타일 생성";
inline constexpr const wchar_t* kEnvironmentReady = L"\n초기화는 주석 환경에서 수행됩니다.";
// Followed by the configured face name.
inline constexpr const wchar_t* kPreferredFontMissing =
    L"\nArial Unicode MS글꼴 파일이 없습니다. 글꼴 사용을 시도하십시오.";
// Preceded by a line break and the configured face name.
inline constexpr const wchar_t* kConfiguredFontMissing =
    L"글꼴 파일이 없습니다. AllInOneUni.shx 글꼴 사용을 시도하십시오.";

}  // namespace drawing_texts

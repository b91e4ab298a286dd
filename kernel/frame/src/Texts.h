// The texts the frame's creation commands show.
#pragma once

namespace frame_texts {

inline constexpr wchar_t kNoticeTitle[] = L"버전 알림";
inline constexpr wchar_t kNo3dCreation[] = L"3D모드에서는 주석 생성 미지원";
// Begins with a line break; the blanks are the notice's own.
inline constexpr wchar_t kNoCreationInViewport[] =
    L"\n시구 가 활성화 되 었 을 때, 주석 명령 을 사용 할 수 없습니다.";

}  // namespace frame_texts

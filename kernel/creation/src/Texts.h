// The prompts of the note creation jigs.
#pragma once

namespace creation_texts {

// Line and arrow notes.
inline constexpr wchar_t kStartPoint[] = L"\n시작점 지정: ";
inline constexpr wchar_t kEndPoint[] = L"\n끝점 선택: ";

// Rectangle and ellipse notes.
inline constexpr wchar_t kFirstCorner[] = L"\n첫 번째 모서리 점을 지정합니다: ";
inline constexpr wchar_t kOtherCorner[] = L"\n다른 모서리 점을 지정합니다:  ";

// Free-hand and cloud notes.
inline constexpr wchar_t kStartDrawing[] = L"\n마우스 좌측 버튼을 누른 상태로 그리기를 시작합니다:";
inline constexpr wchar_t kReleaseToFinish[] = L"\n마우스 좌측 버튼을 놓으면 그리기를 완료됩니다:";

// Text and leader notes (the leader's start point is kStartPoint).
inline constexpr wchar_t kTextInsertionPoint[] = L"\n문자 삽입점 지정: ";

// Posted at the end of a stroke to end the drag.
inline constexpr wchar_t kCancelCommand[] = L"CANCELCMD";

}  // namespace creation_texts

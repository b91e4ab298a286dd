// The texts of the module's dialog templates, in one place.
#pragma once

namespace dialog_texts {

inline constexpr const wchar_t* kDialogFont = L"MS Shell Dlg";
inline constexpr int kDialogFontPoints = 8;

struct TextEditDialogTexts {
  const wchar_t* caption;
  const wchar_t* confirm;
  const wchar_t* cancel;
};

inline constexpr TextEditDialogTexts kTextEditKorean = {L"내용 편집", L"확인", L"취소"};
inline constexpr TextEditDialogTexts kTextEditEnglish = {L"Content edit", L"Confirm", L"Cancel"};
inline constexpr TextEditDialogTexts kTextEditChinese = {L"内容编辑", L"确定", L"取消"};

inline constexpr const wchar_t* kPictureViewerKorean = L"이미지 주석 보기";
inline constexpr const wchar_t* kPictureViewerEnglish = L"Image notation viewer";
inline constexpr const wchar_t* kPictureViewerChinese = L"图片批注查看器";

inline constexpr const wchar_t* kProgressEnglish = L"Download Video Annotation";
inline constexpr const wchar_t* kProgressChinese = L"下载视频批注";
inline constexpr const wchar_t* kProgressKorean = L"비디오 주석 다운로드";

// Printed on the command line for an image or cover that cannot be decoded.
inline constexpr const wchar_t* kUndecodableImage = L"\n식별 못한 이미지 이름:%s";

}  // namespace dialog_texts

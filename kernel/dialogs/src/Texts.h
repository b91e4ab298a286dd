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

}  // namespace dialog_texts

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

struct SelectEntityDialogTexts {
  const wchar_t* question;
  const wchar_t* entitiesOnly;
  const wchar_t* notesOnly;
};

inline constexpr SelectEntityDialogTexts kSelectEntityEnglish = {
    L"The selected object contains annotations and entities, which of the following do you "
    L"want to perform for this operation:",
    L"Select entities only", L"Select annotations only"};
inline constexpr SelectEntityDialogTexts kSelectEntityChinese = {
    L"已选对象中包含批注和实体，本次操作您希望执行以下哪一种：", L"仅选择实体", L"仅选择批注"};

}  // namespace dialog_texts

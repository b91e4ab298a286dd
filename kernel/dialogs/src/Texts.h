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
// Printed instead of the text edit dialog for a note whose text is longer than the dialog takes.
inline constexpr const wchar_t* kTextTooLongToEdit =
    L"\n주석 글자가 %d자를 넘어 여기에서 편집할 수 없습니다.";

inline constexpr const wchar_t* kPictureViewerKorean = L"이미지 주석 보기";
inline constexpr const wchar_t* kPictureViewerEnglish = L"Image notation viewer";
inline constexpr const wchar_t* kPictureViewerChinese = L"图片批注查看器";

inline constexpr const wchar_t* kProgressEnglish = L"Download Video Annotation";
inline constexpr const wchar_t* kProgressChinese = L"下载视频批注";
inline constexpr const wchar_t* kProgressKorean = L"비디오 주석 다운로드";

inline constexpr const wchar_t* kVoicePlayerKorean = L"오디오 주석 플레이어";
inline constexpr const wchar_t* kVoicePlayerEnglish = L"Audio notation player";
inline constexpr const wchar_t* kVoicePlayerChinese = L"音频批注播放器";
// The voice player's caption: the template's, the file name and the recording's length.
inline constexpr const wchar_t* kVoiceCaptionFormat = L"%ls - [%ls %ls]";
inline constexpr const wchar_t* kVoiceCaptionNoTitle = L"???";
inline constexpr const wchar_t* kVoiceCaptionNoName = L"??";
// Printed on the command line when a recording has played to its end.
inline constexpr const wchar_t* kVoiceFinished = L"\n오디오 주석 완료:%s";

inline constexpr const wchar_t* kVideoViewerKorean =
    L"비디오 주석 뷰어 - 화면을 더블클릭하여 전체 화면 표시";
inline constexpr const wchar_t* kVideoViewerEnglish =
    L"Video Annotation Viewer - Double-click the screen for full-screen display";
inline constexpr const wchar_t* kVideoViewerChinese = L"视频批注查看器 - 双击画面全屏显示";
// The progress dialog's status line while a clip downloads; the clip's file name goes in.
inline constexpr const wchar_t* kClipDownloading = L"비디오 주석 %ls 다운로드 중...";

// Printed on the command line for an image or cover that cannot be decoded.
inline constexpr const wchar_t* kUndecodableImage = L"\n식별 못한 이미지 이름:%s";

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

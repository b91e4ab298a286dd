// The texts of a failed media download: the note store shows them before a viewer opens, the
// video viewer when a clip cannot be fetched.
#pragma once

namespace media_texts {

inline constexpr const wchar_t* kNoticeTitle = L"BrevaCAD 알림";
// The colon is the full-width one (U+FF1A), with no blank after it.
inline constexpr const wchar_t* kFileKeyEmpty =
    L"데이터 파일 다운로드 실패：fileKey가 비어 있습니다.";
inline constexpr const wchar_t* kLocalPathEmpty =
    L"데이터 파일 다운로드 실패：로컬 경로가 비어 있습니다.";
inline constexpr const wchar_t* kDownloadFailed = L"데이터 파일 다운로드 실패";

// The first text that applies: an empty key, an empty local path, any other failure.
[[nodiscard]] inline const wchar_t* DownloadFailureText(bool keyMissing, bool pathMissing) {
  if (keyMissing)
    return kFileKeyEmpty;
  if (pathMissing)
    return kLocalPathEmpty;
  return kDownloadFailed;
}

}  // namespace media_texts

// What every dialog template of the module shares, and the media viewers' common items.
#pragma once

#include <bvad/BvUiResource.h>

#include <cstdint>

// A template with its identity, caption, client size, frame style and the module's dialog
// font; the items are the caller's.
[[nodiscard]] BvUiDialogTemplate DialogTemplateFrame(UINT id, BvUiLanguage language,
                                                     const wchar_t* caption, BvUiDialogRect rect,
                                                     std::uint32_t style);

// The read-only comment box under a media viewer's view.
[[nodiscard]] BvUiDialogItem MediaCommentBox(int id, BvUiDialogRect rect);
// The strip of thumbnails at the bottom of a media viewer.
[[nodiscard]] BvUiDialogItem MediaThumbnailStrip(int id, BvUiDialogRect rect);

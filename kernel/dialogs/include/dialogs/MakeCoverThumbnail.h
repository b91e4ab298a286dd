// A video clip's thumbnail: its cover fitted on black with a play mark over the centre.
#pragma once

#include <bvad/BvString.h>

#include <QImage>

#include <optional>

// A width x height picture; a cover that cannot be read leaves it black under the mark. None
// only when no picture can be made.
[[nodiscard]] std::optional<QImage> MakeCoverThumbnail(const BvString& path, int width, int height);

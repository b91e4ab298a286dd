// Reading an image file at the size it is shown at, so that large photos decode within memory.
#pragma once

#include <bvad/BvString.h>

#include <QImage>

#include <optional>

// The image of the file, no larger than width x height (its proportions kept, never enlarged):
// formats that can scale while decoding (JPEG) do, the others are decoded whole within a
// bounded allocation limit and then scaled. None when the file cannot be decoded.
[[nodiscard]] std::optional<QImage> ReadImageToFit(const BvString& path, int width, int height);

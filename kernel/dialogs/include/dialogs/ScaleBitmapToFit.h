// Fitting an image into a fixed-size bitmap, shared by thumbnails and the large picture view.
#pragma once

#include <QImage>

#include <optional>

// A new width x height bitmap with the source fitted into it, centred, keeping its proportions;
// a source smaller than the target keeps its own size unless enlarge is set. The margins are
// black. None without a source (or for an empty target).
[[nodiscard]] std::optional<QImage> ScaleBitmapToFit(const QImage* source, int width, int height,
                                                     bool enlarge);

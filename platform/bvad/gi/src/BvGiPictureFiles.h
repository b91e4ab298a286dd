// Picture files of raster images: where they lie beside a drawing, and their pixels, kept once
// read.
#pragma once

#include <bvad/BvString.h>

#include <QImage>

#include <optional>
#include <string>
#include <vector>

// The last part of a file name, after its last slash or backslash (names of another system).
BvString bvgiPictureFileLeafName(const BvString& fileName);

// The files, of those that exist, that fileName may mean beside the drawing at drawingPath:
// its path from the drawing's folder (a relative name), then its last part in that folder.
// None for a drawing without a file.
std::vector<std::string> bvgiPictureFilesBeside(const BvString& drawingPath,
                                                const BvString& fileName);

// The picture in the file, read once while the file keeps its size and time; none when it is
// not a picture Qt reads, or larger than Qt's allocation limit.
std::optional<QImage> bvgiPictureOfFile(const std::string& path);

// Raster images in the drawing context: the picture from its file beside the drawing, else
// the frame with the file's name.
#include <bvad/BvDbRasterImage.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvGiWorldDraw.h>

#include "BvGiPictureFiles.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// The name's height against the frame's: small enough for a long name to stay inside.
constexpr double kNameShareOfHeight = 0.1;
// A character is at most this many times the height wide, to fit the name across the frame.
constexpr double kCharacterWidthShare = 0.9;

}  // namespace

void BvDbRasterImage::worldDraw(BvGiWorldDraw& draw) const {
  const Placement& place = placement();
  BvString drawingPath;
  if (const BvDbDatabase* drawing = database(); drawing != nullptr)
    static_cast<void>(drawing->getFilename(drawingPath));
  const std::vector<BvGePoint3d> clipped(clip().begin(), clip().end());
  for (const std::string& path : bvgiPictureFilesBeside(drawingPath, fileName()))
    if (draw.image(path, place.corner, place.width, place.height, clipped))
      return;
  const BvGePoint3d edges[] = {place.corner, place.corner + place.width,
                               place.corner + place.width + place.height,
                               place.corner + place.height};
  draw.polyline(clipped.empty() ? std::span<const BvGePoint3d>(edges) : clipped, true);
  BvGiText name;
  name.text = bvgiPictureFileLeafName(fileName());
  const double across = place.width.length();
  name.height =
      std::min(place.height.length() * kNameShareOfHeight,
               across / (kCharacterWidthShare * std::max<std::size_t>(name.text.size(), 1)));
  name.position = place.corner + place.width * 0.5 + place.height * 0.5;
  name.rotation = std::atan2(place.width.y, place.width.x);
  name.horizontal = BvGiTextHorizontal::kCenter;
  name.vertical = BvGiTextVertical::kMiddle;
  draw.text(name);
}

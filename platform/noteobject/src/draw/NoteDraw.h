// Drawing notes through the host's drawing context, in its current traits (colour, linetype,
// line weight), from the notes' properties.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvGiText.h>
#include <bvad/BvGiWorldDraw.h>

#include <cstdint>
#include <optional>
#include <span>

namespace NoteDraw {

// The colour index of a filled background, when there is one.
using Background = std::optional<std::uint16_t>;

void drawLine(BvGiWorldDraw& draw, const BvGePoint3d& start, const BvGePoint3d& end);
// The shaft ends where the filled head of arrowSize begins.
void drawArrow(BvGiWorldDraw& draw, const BvGePoint3d& start, const BvGePoint3d& end,
               double arrowSize);
// The background is filled first, the outline drawn over it.
void drawRectangle(BvGiWorldDraw& draw, const BvGePoint3d& first, const BvGePoint3d& opposite,
                   double rotation, Background background);
void drawEllipse(BvGiWorldDraw& draw, const BvGePoint3d& first, const BvGePoint3d& opposite,
                 double rotation, Background background);
void drawFreehand(BvGiWorldDraw& draw, std::span<const BvGePoint3d> points, bool closed);
void drawCloud(BvGiWorldDraw& draw, std::span<const BvGePoint3d> points, bool closed);

// The text in textColor over its background box (a margin of a quarter of its height round
// the text).
void drawText(BvGiWorldDraw& draw, const BvGiText& text, std::uint16_t textColor,
              Background background);
// A line in the current traits from leaderPoint to the text's position; the text beside the
// position, to its right when textInRight, else to its left, centred on it in height.
void drawLeader(BvGiWorldDraw& draw, const BvGePoint3d& leaderPoint, BvGiText text,
                bool textInRight, std::uint16_t textColor, Background background);

// The marks of media notes, of a fixed size on the device, centred on their position.
enum class Marker { kPicture, kVoice, kVideo };
// Marks are this many device pixels wide.
inline constexpr double kMarkerPixels = 32.0;
void drawMarker(BvGiWorldDraw& draw, Marker marker, const BvGePoint3d& position,
                std::uint16_t colorIndex);

}  // namespace NoteDraw

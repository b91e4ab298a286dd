// Every note class draws itself from its properties, in the traits the host set from it
// (colour, linetype) and its own line weight.
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteHandDrawLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvGiWorldDraw.h>

#include <NoteDraw.h>

#include <vector>

namespace {

NoteDraw::Background backgroundOf(const QXNoteBase& note) {
  return note.IsDrawBackgroud() ? NoteDraw::Background(note.GetHatchColorIndex()) : std::nullopt;
}

std::vector<BvGePoint3d> pointsOf(const QXNoteHandDrawLine& note) {
  const BvArray<BvGePoint3d> points = note.GetPointList();
  return {points.begin(), points.end()};
}

// The text of a text or leader note: its size, rotation and the face of its text style.
BvGiText textOf(const QXNoteText& note) {
  BvGiText text;
  text.position = note.GetTextPosition();
  text.text = note.GetText();
  text.height = note.GetTextSize();
  text.rotation = note.GetRotation();
  text.style = bvgiTextStyleOf(note.GetTextStyle());
  return text;
}

// The two corners of a rectangle or ellipse note.
std::pair<BvGePoint3d, BvGePoint3d> cornersOf(const QXNoteRect& note) {
  BvGePoint3d first;
  BvGePoint3d second;
  note.GetPoint(&first, &second);
  return {first, second};
}

}  // namespace

void QXNoteLine::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  NoteDraw::drawLine(draw, GetStartPoint(), GetEndPoint());
}

void QXNoteArrow::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  NoteDraw::drawArrow(draw, GetStartPoint(), GetEndPoint(), GetArrowSize());
}

void QXNoteRect::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  const auto [first, second] = cornersOf(*this);
  NoteDraw::drawRectangle(draw, first, second, GetRotation(), backgroundOf(*this));
}

void QXNoteEllipse::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  const auto [first, second] = cornersOf(*this);
  NoteDraw::drawEllipse(draw, first, second, GetRotation(), backgroundOf(*this));
}

void QXNoteHandDrawLine::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  NoteDraw::drawFreehand(draw, pointsOf(*this), IsClosed());
}

void QXNoteCloudLine::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  NoteDraw::drawCloud(draw, pointsOf(*this), IsClosed());
}

void QXNoteText::worldDraw(BvGiWorldDraw& draw) const {
  BvGiText text = textOf(*this);
  // The text hangs from its position, as a block of lines typed in the text dialog.
  text.vertical = BvGiTextVertical::kTop;
  NoteDraw::drawText(draw, text, GetTextColorIndex(), backgroundOf(*this));
}

void QXNoteLeader::worldDraw(BvGiWorldDraw& draw) const {
  draw.setLineWeight(GetLineWeight());
  NoteDraw::drawLeader(draw, GetLeaderPoint(), textOf(*this), IsTextInRight(), GetTextColorIndex(),
                       backgroundOf(*this));
}

void QXNotePictrue::worldDraw(BvGiWorldDraw& draw) const {
  NoteDraw::drawMarker(draw, NoteDraw::Marker::kPicture, GetPosition(), GetHatchColorIndex());
}

void QXNoteVoice::worldDraw(BvGiWorldDraw& draw) const {
  NoteDraw::drawMarker(draw, NoteDraw::Marker::kVoice, GetPosition(), GetHatchColorIndex());
}

void QXNoteVideo::worldDraw(BvGiWorldDraw& draw) const {
  NoteDraw::drawMarker(draw, NoteDraw::Marker::kVideo, GetPosition(), GetHatchColorIndex());
}

// Writes a picture of a small drawing with a note of every kind into the build folder, for
// people to look at: notes-of-every-kind.png.
#include "RenderTestSupport.h"

#include <bvad/BvDbCircle.h>
#include <bvad/BvDbText.h>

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

#include <cmath>
#include <numbers>

namespace {

// Builds one drawing with a note of each kind around a small circle and renders it to a picture of
// 1200 by 1200 pixels that is kept in the output folder. The note helper makes a note with its
// colour, by default the one below, and its line weight; the test sets place and content and
// passes it to append. Captions are added the same way beside the kinds that carry no words of
// their own. Rendering comes last and needs the complete drawing. The checks are few: rendering
// succeeds and the three media marker colours appear.
constexpr std::uint16_t kNoteColor = 240;

class NoteGalleryTest : public RenderTest {
protected:
  // Works for a type that has setColorIndex and SetLineWeight. The note is not in the drawing
  // until the caller has set its geometry and passed it to append, which also closes it.
  template <typename Note>
  Note* note(std::uint16_t colorIndex = kNoteColor) {
    auto* created = new Note;
    EXPECT_EQ(created->setColorIndex(colorIndex), Bvad::eOk);
    created->SetLineWeight(2.0);
    return created;
  }
  // The caption colour 8 differs from the marker colours checked at the end, so captions are not
  // meant to count as markers.
  void label(const wchar_t* content, BvGePoint3d position) {
    auto* text = new BvDbText(position, content, 2.0);
    EXPECT_EQ(text->setColorIndex(8), Bvad::eOk);
    append(text);
  }
  static BvArray<BvGePoint3d> points(std::initializer_list<BvGePoint3d> list) {
    BvArray<BvGePoint3d> array;
    for (const BvGePoint3d& point : list)
      array.append(point);
    return array;
  }
};

TEST_F(NoteGalleryTest, DrawingWithEveryNoteKind) {
  // The drawing itself: a room with a table, in black.
  auto* table = new BvDbCircle({50, 50, 0}, 8);
  ASSERT_EQ(table->setColorIndex(7), Bvad::eOk);
  append(table);

  auto* line = note<QXNoteLine>();
  line->SetStartPoint({8, 92, 0});
  line->SetEndPoint({30, 92, 0});
  append(line);
  label(L"선 (line)", {8, 95, 0});

  auto* arrow = note<QXNoteArrow>(1);
  arrow->SetStartPoint({38, 88, 0});
  arrow->SetEndPoint({60, 95, 0});
  arrow->SetArrowSize(4);
  append(arrow);
  label(L"화살표 (arrow)", {38, 82, 0});

  auto* rectangle = note<QXNoteRect>(5);
  // An angle of 15 degrees: the two points set next remain opposite corners while the sides turn.
  rectangle->SetRotation(std::numbers::pi / 12);
  rectangle->SetPoint({70, 80, 0}, {92, 93, 0});
  rectangle->SetDrawBackgroud(true);
  rectangle->SetHatchColorIndex(254);
  append(rectangle);
  label(L"사각형 (rectangle)", {70, 74, 0});

  auto* ellipse = note<QXNoteEllipse>(3);
  ellipse->SetPoint({8, 55, 0}, {30, 70, 0});
  ellipse->SetDrawBackgroud(true);
  ellipse->SetHatchColorIndex(51);
  append(ellipse);
  label(L"타원 (ellipse)", {8, 50, 0});

  auto* freehand = note<QXNoteHandDrawLine>(6);
  BvArray<BvGePoint3d> stroke;
  // Gives 41 points from x = 68 to x = 92 on a wave four units above and below y = 62. The angle
  // runs from 0 to 16 radians, about two and a half waves.
  for (int i = 0; i <= 40; ++i)
    stroke.append({68 + i * 0.6, 62 + 4 * std::sin(i * 0.4), 0});
  freehand->SetPointList(stroke);
  append(freehand);
  label(L"자유선 (free-hand)", {68, 54, 0});

  auto* cloud = note<QXNoteCloudLine>(1);
  BvArray<BvGePoint3d> cloudPoints;
  // Goes counter-clockwise round an ellipse about the circle. It stops one step before the full
  // turn, so the first point is not repeated, and SetClosed adds the arc from the last point back
  // to it.
  for (int i = 0; i < 14; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / 14;
    cloudPoints.append({50 + 14 * std::cos(angle), 50 + 10 * std::sin(angle), 0});
  }
  cloud->SetPointList(cloudPoints);
  cloud->SetClosed(true);
  append(cloud);
  label(L"구름 (cloud)", {42, 34, 0});

  auto* text = note<QXNoteText>();
  text->SetText(L"문자 주석\nText note");
  text->SetTextPosition({8, 38, 0});
  text->SetTextSize(3);
  text->SetTextColorIndex(5);
  text->SetDrawBackgroud(true);
  text->SetHatchColorIndex(51);
  append(text);

  auto* leader = note<QXNoteLeader>(3);
  leader->SetText(L"지시선 주석 (leader)");
  leader->SetTextSize(2.5);
  leader->SetTextColorIndex(1);
  leader->SetLeaderPoint({58, 44, 0});
  leader->SetTextPosition({68, 36, 0});
  append(leader);

  auto* picture = note<QXNotePictrue>();
  picture->SetPosition({15, 15, 0});
  // The hatch colour paints the marker of a media note. Each of the three notes gets one that is
  // set nowhere else in this drawing, which lets the last check look for them separately.
  picture->SetHatchColorIndex(30);
  append(picture);
  label(L"사진 (picture)", {8, 6, 0});

  auto* voice = note<QXNoteVoice>();
  voice->SetPosition({50, 15, 0});
  voice->SetHatchColorIndex(150);
  append(voice);
  label(L"음성 (voice)", {43, 6, 0});

  auto* video = note<QXNoteVideo>();
  video->SetPosition({85, 15, 0});
  video->SetHatchColorIndex(210);
  append(video);
  label(L"동영상 (video)", {77, 6, 0});

  const auto rendered = render(1200, 1200, "notes-of-every-kind.png");
  ASSERT_TRUE(rendered);
  for (const std::uint16_t markerColor : {30, 150, 210})
    EXPECT_FALSE(rendered->boxOf(markerColor).isEmpty()) << markerColor;
}

}  // namespace

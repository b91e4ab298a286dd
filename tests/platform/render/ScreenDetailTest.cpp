// Painting at the screen's detail against painting everything: tiny entities as dots and
// streaks that ink where the whole drawing inks, and nothing that reaches onto the screen lost.
#include "RenderTestSupport.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvDbArc.h>
#include <bvad/BvDbCircle.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbText.h>
#include <bvad/BvGiScreen.h>

#include <QPainter>

#include <numbers>

namespace {

class ScreenDetailTest : public RenderTest, public ::testing::WithParamInterface<double> {
protected:
  QImage paint(const BvGiScreenView& view, BvGiDetail detail, const std::string& keepAs) {
    QImage image(view.width, view.height, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      bvgiPaintSpace(painter, database_, view, BvGiBackground::kLight, nullptr, detail);
    }
    image.save(QString::fromStdString(std::string(QXN_RENDER_TEST_OUTPUT_DIR) + "/" + keepAs));
    return image;
  }

  // Cells of a grid, each with an entity or a note of the next kind, size across.
  void fillGrid(int columns, int rows, double size) {
    for (int i = 0; i < columns * rows; ++i) {
      const double x = 2.0 + (i % columns) * 2.0;
      const double y = 2.0 + (i / columns) * 2.0;
      append(kindAt(i, {x, y, 0}, size));
    }
  }

  static BvDbEntity* kindAt(int index, const BvGePoint3d& at, double size) {
    const auto colored = [index](BvDbEntity* entity) {
      EXPECT_EQ(entity->setColorIndex(static_cast<std::uint16_t>(1 + index % 6)), Bvad::eOk);
      return entity;
    };
    const BvGePoint3d far = at + BvGeVector3d(size, size * 0.6, 0);
    switch (index % 8) {
      case 0: return colored(new BvDbLine(at, far));
      case 1: return colored(new BvDbCircle(at, size / 2.0));
      case 2: {
        auto* note = new QXNoteRect;
        note->SetPoint(at, far);
        return colored(note);
      }
      case 3: {
        auto* note = new QXNoteEllipse;
        note->SetPoint(at, far);
        return colored(note);
      }
      case 4: {
        auto* note = new QXNoteCloudLine;
        BvArray<BvGePoint3d> points;
        for (const BvGePoint3d& corner : {at, BvGePoint3d(far.x, at.y, 0), far})
          points.append(corner);
        note->SetPointList(points);
        note->SetClosed(true);
        return colored(note);
      }
      case 5: {
        auto* note = new QXNoteArrow;
        note->SetStartPoint(at);
        note->SetEndPoint(far);
        note->SetArrowSize(size / 3.0);
        return colored(note);
      }
      case 6: {
        auto* note = new QXNoteText;
        note->SetText(L"memo 메모");
        note->SetTextPosition(at);
        note->SetTextSize(size / 2.0);
        note->SetTextColorIndex(static_cast<std::uint16_t>(1 + index % 6));
        return note;
      }
      default: return colored(new BvDbArc(at, size / 2.0, 0.0, std::numbers::pi));
    }
  }
};

bool isInk(QRgb pixel) { return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 160; }

// Where a picture inks, grown by a pixel each way: anti-aliasing and the corners of wide lines
// differ by that much between the two details.
std::vector<bool> inkOf(const QImage& picture) {
  const int width = picture.width();
  const int height = picture.height();
  std::vector<bool> inked(static_cast<std::size_t>(width * height), false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (isInk(picture.pixel(x, y)))
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height)
              inked[static_cast<std::size_t>((y + dy) * width + x + dx)] = true;
  return inked;
}

// The share of the pixels inked in either picture that both ink.
double inkOverlap(const QImage& first, const QImage& second) {
  const std::vector<bool> a = inkOf(first);
  const std::vector<bool> b = inkOf(second);
  long both = 0;
  long either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

// At each scale the entities are this many pixels across: dots below 2 pixels, and the wide lines
// of notes filled at a few pixels.
TEST_P(ScreenDetailTest, TinyEntitiesAndNotesInkWhereTheWholeDrawingDoes) {
  const double pixels = GetParam();
  fillGrid(40, 40, 1.0);
  const int side = static_cast<int>(std::lround(90 * pixels)) + 40;
  const BvGiScreenView view{{41.0, 41.0, 0.0}, pixels, side, side};
  const std::string name = "screen_detail_" + std::to_string(std::lround(pixels * 10));
  const QImage whole = paint(view, BvGiDetail::kFull, name + ".full.png");
  const QImage screen = paint(view, BvGiDetail::kScreen, name + ".screen.png");
  EXPECT_GE(inkOverlap(whole, screen), 0.95);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenDetailTest, ::testing::Values(0.8, 1.6, 3.0, 6.0));

// Entities that reach onto the screen from outside it, or lie across it, show as they do when
// everything is painted; those wholly outside it are not painted.
TEST_F(ScreenDetailTest, WhatReachesOntoTheScreenShowsAsWhenEverythingIsPainted) {
  // The screen shows x and y from 40 to 60; the reference frame runs round outside it.
  const BvGiScreenView view{{50.0, 50.0, 0.0}, 10.0, 200, 200};
  append(new BvDbLine({-500, 45, 0}, {500, 55, 0}));
  append(new BvDbCircle({20, 50, 0}, 25.0));  // its arc crosses the left part of the screen
  append(new BvDbArc({50, 200, 0}, 145.0, std::numbers::pi, 2.0 * std::numbers::pi));
  auto* text = new BvDbText({25, 42, 0}, L"a long text that starts off the screen", 2.0);
  append(text);
  auto* rectangle = new QXNoteRect;
  rectangle->SetPoint({30, 30, 0}, {70, 58, 0});
  rectangle->SetLineWeight(1.0);
  append(rectangle);
  auto* cloud = new QXNoteCloudLine;
  BvArray<BvGePoint3d> points;
  for (const BvGePoint3d& corner : {BvGePoint3d(58, 10, 0), BvGePoint3d(58, 90, 0)})
    points.append(corner);
  cloud->SetPointList(points);
  cloud->SetLineWeight(1.0);
  append(cloud);
  const QImage whole = paint(view, BvGiDetail::kFull, "screen_edges.full.png");
  const QImage screen = paint(view, BvGiDetail::kScreen, "screen_edges.screen.png");
  EXPECT_EQ(screen, whole);

  // A wide line just off the top edge inks a strip along it.
  auto* wide = new QXNoteLine;
  wide->SetStartPoint({40, 60.3, 0});
  wide->SetEndPoint({60, 60.3, 0});
  wide->SetLineWeight(12.0);
  append(wide);
  const QImage widened = paint(view, BvGiDetail::kScreen, "screen_edges.wide.png");
  EXPECT_TRUE(isInk(widened.pixel(100, 1)));
}

}  // namespace

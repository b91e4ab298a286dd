// Multi-line texts in the drawing context: their paragraphs wrapped at the width, the box
// placed by the attachment point; a formatted text as the runs and strokes it was laid out in.
#include <bvad/BvDbMText.h>

#include <bvad/BvGiWorldDraw.h>

#include <array>
#include <cmath>

namespace {

// The current colour, put back when the scope ends.
class ColorScope {
public:
  explicit ColorScope(BvGiWorldDraw& draw)
      : draw_(draw), index_(draw.color()), trueColor_(draw.trueColor()) {}
  ~ColorScope() { restore(); }
  ColorScope(const ColorScope&) = delete;
  ColorScope& operator=(const ColorScope&) = delete;

  // Goes back to the saved colour first, so a run or stroke without a colour of its own takes the
  // text's and not that of the one before it. The index goes in before the true colour because
  // setColor would drop a true colour set earlier.
  void set(const BvDbMTextColor& color) {
    restore();
    if (color.index)
      draw_.setColor(*color.index);
    if (color.trueColor)
      draw_.setTrueColor(bvgiRgbOf(*color.trueColor));
  }

private:
  void restore() {
    // setColor comes first here too: it replaces the true colour, which is then put back.
    draw_.setColor(index_);
    if (trueColor_)
      draw_.setTrueColor(*trueColor_);
  }

  BvGiWorldDraw& draw_;
  std::uint16_t index_;
  std::optional<BvGiRgb> trueColor_;
};

void drawLayout(const BvDbMText& mtext, BvGiWorldDraw& draw) {
  const BvGePoint3d origin = mtext.location();
  const double cosine = std::cos(mtext.rotation());
  const double sine = std::sin(mtext.rotation());
  // Turns a layout point about the location, then moves it there: at a quarter turn, (2, 0) lands
  // 2 above the location.
  const auto place = [&](double x, double y) {
    return BvGePoint3d(origin.x + x * cosine - y * sine, origin.y + x * sine + y * cosine,
                       origin.z);
  };
  const BvGiTextStyle styleFace = bvgiTextStyleOf(mtext.textStyle());
  ColorScope color(draw);
  for (const BvDbMTextRun& run : mtext.runs()) {
    BvGiText text;
    text.position = place(run.x, run.y);
    text.text = run.text;
    text.height = run.height;
    text.rotation = mtext.rotation();
    // A run without a face takes the style's bold and italic along with its typeface; the run's
    // own flags count only with its own face.
    text.style = run.face.empty() ? styleFace : BvGiTextStyle{run.face, run.bold, run.italic};
    // Replaces the style's width factor as well, whichever face was chosen.
    text.style.widthFactor = run.widthFactor;
    text.oblique = run.oblique;
    color.set(run.color);
    draw.text(text);
  }
  for (const BvDbMTextStroke& stroke : mtext.strokes()) {
    const std::array<BvGePoint3d, 2> points{place(stroke.fromX, stroke.fromY),
                                            place(stroke.toX, stroke.toY)};
    color.set(stroke.color);
    draw.polyline(points);
  }
}

}  // namespace

void BvDbMText::worldDraw(BvGiWorldDraw& draw) const {
  // Runs carry their own positions, so attachment, width and line spacing are not applied to them
  // here.
  if (!runs().empty()) {
    drawLayout(*this, draw);
    return;
  }
  BvGiText text;
  text.position = location();
  text.text = contents();
  text.height = textHeight();
  text.rotation = rotation();
  text.style = bvgiTextStyleOf(textStyle());
  text.lineSpacing = lineSpacingFactor();
  const int attachment = this->attachment();
  // Attachments count from 1, left to right and then down: 6 gives column 2 and row 1, right and
  // middle.
  const int column = (attachment - 1) % 3;
  const int row = (attachment - 1) / 3;
  text.horizontal = column == 0   ? BvGiTextHorizontal::kLeft
                    : column == 1 ? BvGiTextHorizontal::kCenter
                                  : BvGiTextHorizontal::kRight;
  text.vertical = row == 0   ? BvGiTextVertical::kTop
                  : row == 1 ? BvGiTextVertical::kMiddle
                             : BvGiTextVertical::kBottom;
  // Wrapping measures with the height and style, so both must be set by now; without a positive
  // width the lines stay as they are.
  if (width() > 0.0)
    text.text = bvgiWrappedText(text, width());
  draw.text(text);
}

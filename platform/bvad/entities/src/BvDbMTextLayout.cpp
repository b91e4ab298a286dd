// The runs and strokes of formatted multi-line texts in drawing files.
#include "BvDbMTextLayout.h"

#include <ge/BvGeFinite.h>

#include <cmath>
#include <numbers>

namespace {

// About 1.4835 radians. The limit itself is excluded: an angle of exactly 85 degrees, either way,
// is not valid.
constexpr double kMostOblique = 85.0 * std::numbers::pi / 180.0;
constexpr std::int64_t kHighestColorIndex = 256;
// The largest number that fits in 24 bits.
constexpr std::int64_t kHighestTrueColor = 0xFFFFFF;

// Each part is optional and tested on its own, so a color with neither part is valid, and so is
// one with both.
bool colorIsValid(const BvDbMTextColor& color) {
  return (!color.index || *color.index <= kHighestColorIndex) &&
         (!color.trueColor || *color.trueColor <= kHighestTrueColor);
}

// Writes only the parts that are set, so that readColor can tell a missing part from a part that
// is 0.
void writeColor(BvDbDwgFiler& filer, const BvDbMTextColor& color) {
  if (color.index)
    filer.writeInt("color", *color.index);
  if (color.trueColor)
    filer.writeInt("trueColor", *color.trueColor);
}

bool readColor(BvDbDwgFiler& filer, BvDbMTextColor& color) {
  // The readers accept nothing below 0, so -1 can mark a member that was not in the file. With
  // "color" 7 and no "trueColor", the index is set to 7 and the true color stays unset.
  std::int64_t index = -1;
  std::int64_t trueColor = -1;
  if (!(filer.readOptionalInt("color", 0, kHighestColorIndex, index) &&
        filer.readOptionalInt("trueColor", 0, kHighestTrueColor, trueColor)))
    return false;
  if (index >= 0)
    color.index = static_cast<std::uint16_t>(index);
  // The upper limits given to the filer make both casts lossless: 256 fits in 16 bits and 0xFFFFFF
  // in 32.
  if (trueColor >= 0)
    color.trueColor = static_cast<std::uint32_t>(trueColor);
  return true;
}

// Optional members that are absent leave the run's initial values in place. Those must agree with
// what bvWriteMTextLayout leaves out: no face, not bold, not italic, width factor 1 and oblique
// angle 0.
bool readRun(BvDbDwgFiler& filer, BvDbMTextRun& run) {
  if (!(filer.readString("text", run.text) && filer.readDouble("x", run.x) &&
        filer.readDouble("y", run.y) && filer.readDouble("height", run.height) &&
        (!filer.has("face") || filer.readString("face", run.face)) &&
        filer.readOptionalBool("bold", run.bold) && filer.readOptionalBool("italic", run.italic) &&
        filer.readOptionalDouble("widthFactor", run.widthFactor) &&
        filer.readOptionalDouble("oblique", run.oblique) && readColor(filer, run.color)))
    return false;
  // The same test that setLayout applies, so a file cannot bring in a run that the setter would
  // refuse.
  if (!bvMTextRunIsValid(run))
    filer.setError("a height or width factor that is not positive, or an oblique angle of 85 "
                   "degrees or more");
  return filer.error().empty();
}

bool readStroke(BvDbDwgFiler& filer, BvDbMTextStroke& stroke) {
  BvGePoint3d from;
  BvGePoint3d to;
  if (!(filer.readPoint("from", from) && filer.readPoint("to", to) &&
        readColor(filer, stroke.color)))
    return false;
  // Strokes are flat: the writer files z as 0, and z is dropped here.
  stroke.fromX = from.x;
  stroke.fromY = from.y;
  stroke.toX = to.x;
  stroke.toY = to.y;
  return true;
}

}  // namespace

// Comparisons with NaN are false, so height and width factor need no separate test for it; the
// finite tests on them are there for infinity.
bool bvMTextRunIsValid(const BvDbMTextRun& run) {
  return bvIsFinite(run.x) && bvIsFinite(run.y) && run.height > 0.0 && bvIsFinite(run.height) &&
         run.widthFactor > 0.0 && bvIsFinite(run.widthFactor) && bvIsFinite(run.oblique) &&
         std::abs(run.oblique) < kMostOblique && colorIsValid(run.color);
}

bool bvMTextStrokeIsValid(const BvDbMTextStroke& stroke) {
  return bvIsFinite(stroke.fromX) && bvIsFinite(stroke.fromY) && bvIsFinite(stroke.toX) &&
         bvIsFinite(stroke.toY) && colorIsValid(stroke.color);
}

void bvWriteMTextLayout(BvDbDwgFiler& filer, const std::vector<BvDbMTextRun>& runs,
                        const std::vector<BvDbMTextStroke>& strokes) {
  // Without runs, neither member is written, even if there are strokes.
  if (runs.empty())
    return;
  filer.writeRecords("runs", runs.size(), [&](BvDbDwgFiler& out, std::size_t i) {
    const BvDbMTextRun& run = runs[i];
    out.writeString("text", run.text);
    out.writeDouble("x", run.x);
    out.writeDouble("y", run.y);
    out.writeDouble("height", run.height);
    if (!run.face.empty())
      out.writeString("face", run.face);
    if (run.bold)
      out.writeBool("bold", true);
    if (run.italic)
      out.writeBool("italic", true);
    // Compared exactly, since only the precise default may be left out; a factor of 1.001 is still
    // filed.
    if (run.widthFactor != 1.0)
      out.writeDouble("widthFactor", run.widthFactor);
    if (run.oblique != 0.0)
      out.writeDouble("oblique", run.oblique);
    writeColor(out, run.color);
  });
  filer.writeRecords("strokes", strokes.size(), [&](BvDbDwgFiler& out, std::size_t i) {
    const BvDbMTextStroke& stroke = strokes[i];
    out.writePoint("from", BvGePoint3d(stroke.fromX, stroke.fromY, 0.0));
    out.writePoint("to", BvGePoint3d(stroke.toX, stroke.toY, 0.0));
    writeColor(out, stroke.color);
  });
}

bool bvReadMTextLayout(BvDbDwgFiler& filer, std::vector<BvDbMTextRun>& runs,
                       std::vector<BvDbMTextStroke>& strokes) {
  // Cleared first, so a file without these members gives an empty layout and not the one held
  // before.
  runs.clear();
  strokes.clear();
  // Strokes are read only if the runs succeeded. Each callback hands its result back to the filer,
  // which is how a bad record fails the whole read.
  return filer.readOptionalRecords("runs", [&](BvDbDwgFiler& in) {
    BvDbMTextRun run;
    const bool read = readRun(in, run);
    runs.push_back(std::move(run));
    return read;
  }) && filer.readOptionalRecords("strokes", [&](BvDbDwgFiler& in) {
    BvDbMTextStroke stroke;
    const bool read = readStroke(in, stroke);
    strokes.push_back(stroke);
    return read;
  });
}

// The note property panel's values, its showing and hiding, and the lines it prints.
#include <bvad/QxNotePropertyPanel.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <charconv>
#include <cmath>

namespace {

// Holds the values the note panel shows and tells its listeners about each accepted change. A
// setter that can refuse a value returns false before it stores anything, so listeners hear
// nothing of a refused one. Show and Hide switch the visible state and write a trace line before
// they notify. The bits in categories_ decide which values that line carries.
constexpr int kHighestColorIndex = 256;

// The shortest text that reads back as value, with "." whatever the locale.
std::string numberText(double value) {
  // Large enough for any double: the longest shortest form, such as -2.2250738585072014e-308,
  // takes 24 characters.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool workingDrawingHasLinetype(const BvString& name) {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  // Without a working drawing there is no table to check against, so the name is accepted; a table
  // that cannot be opened refuses it.
  if (database == nullptr)
    return true;
  BvDbObjectPointer<BvDbLinetypeTable> linetypes(database->linetypeTableId(), BvDb::kForRead);
  return linetypes && linetypes->has(name.c_str());
}

}  // namespace

bool CQxNotePropertyPanel::IsValidColorIndex(int colorIndex) {
  return colorIndex >= 0 && colorIndex <= kHighestColorIndex;
}

void CQxNotePropertyPanel::SetCategories(int categories) {
  categories_ = categories;
  changed(Change::Values);
}

bool CQxNotePropertyPanel::SetLinetypeName(const BvString& name) {
  if (name.empty() || !workingDrawingHasLinetype(name))
    return false;
  linetypeName_ = name;
  changed(Change::Values);
  return true;
}

bool CQxNotePropertyPanel::SetLineWeight(double lineWeight) {
  // The finite test also refuses NaN, which the comparison with 0.0 alone would let through; 0.0
  // itself is accepted.
  if (!std::isfinite(lineWeight) || lineWeight < 0.0)
    return false;
  lineWeight_ = lineWeight;
  changed(Change::Values);
  return true;
}

bool CQxNotePropertyPanel::SetColorIndex(int colorIndex) {
  if (!IsValidColorIndex(colorIndex))
    return false;
  colorIndex_ = colorIndex;
  changed(Change::Values);
  return true;
}

void CQxNotePropertyPanel::SetDrawBackground(bool drawBackground) {
  drawBackground_ = drawBackground;
  changed(Change::Values);
}

bool CQxNotePropertyPanel::SetBackgroundColorIndex(int colorIndex) {
  if (!IsValidColorIndex(colorIndex))
    return false;
  backgroundColorIndex_ = colorIndex;
  changed(Change::Values);
  return true;
}

bool CQxNotePropertyPanel::SetTextColorIndex(int colorIndex) {
  if (!IsValidColorIndex(colorIndex))
    return false;
  textColorIndex_ = colorIndex;
  changed(Change::Values);
  return true;
}

std::string CQxNotePropertyPanel::ShowLine() const {
  // Values follow in a fixed order, whatever the mask: with the linetype and color bits set, the
  // line ends like " linetype=DASHED color=3".
  std::string line = "[panel] show " + std::to_string(categories_);
  if ((categories_ & kLinetype) != 0)
    line += " linetype=" + bvToUtf8(linetypeName_);
  if ((categories_ & kLineWeight) != 0)
    line += " lineweight=" + numberText(lineWeight_);
  if ((categories_ & kColor) != 0)
    line += " color=" + std::to_string(colorIndex_);
  if ((categories_ & kBackground) != 0) {
    line += std::string(" background=") + (drawBackground_ ? "on" : "off");
    line += " backgroundcolor=" + std::to_string(backgroundColorIndex_);
  }
  if ((categories_ & kTextColor) != 0)
    line += " textcolor=" + std::to_string(textColorIndex_);
  return line;
}

void CQxNotePropertyPanel::Show(int /*mode*/) {
  // Set before the listeners run, so they find the panel already shown. A second Show prints and
  // notifies again, whereas a second Hide does nothing.
  shown_ = true;
  bvTranscriptTraceLine(ShowLine());
  changed(Change::Shown);
}

void CQxNotePropertyPanel::Hide() {
  if (!shown_)
    return;
  shown_ = false;
  bvTranscriptTraceLine("[panel] hide");
  changed(Change::Hidden);
}

int CQxNotePropertyPanel::AddChangeListener(ChangeListener listener) {
  listeners_.emplace_back(nextToken_, std::move(listener));
  // Returns the token stored with the entry, then advances the counter, so a removed listener's
  // token is not handed out again.
  return nextToken_++;
}

void CQxNotePropertyPanel::RemoveChangeListener(int token) {
  // An unknown or already removed token matches no entry and changes nothing.
  std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void CQxNotePropertyPanel::changed(Change change) {
  // A listener may add or remove listeners while it is told.
  const auto snapshot = listeners_;
  // Walks the copy: a listener removed during this round is still called in it, and one added
  // waits for the next change.
  for (const auto& [token, listener] : snapshot)
    listener(*this, change);
}

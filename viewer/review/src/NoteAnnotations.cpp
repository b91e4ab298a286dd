// Building the annotation dictionaries of a note.
#include "NoteAnnotations.h"

#include "PdfDates.h"
#include "ReviewStates.h"

#include <bvad/BvDbExtents.h>
#include <bvad/BvGiColorPalette.h>
#include <bvad/BvGiInk.h>
#include <bvad/BvUtf8.h>

#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteVideo.h>

#include <optional>

namespace {

// Annotation flags: printed; hidden (a note the drawing hides); a reply's sticky note keeps its
// size and direction when the page is zoomed or turned.
constexpr int kPrint = 4;
constexpr int kHidden = 2;
constexpr int kReplyFlags = 4 | 8 | 16;
// Room round a note's extents for its line width, in points.
constexpr double kBoxMargin = 2.0;
// The side of a sticky note's box, in points: a media note's mark is 32 device pixels wide.
constexpr double kStickySide = 32.0 + 2 * kBoxMargin;
// The side of a reply's sticky note, at the corner of the note's box.
constexpr double kReplySide = 20.0;

using Handle = QPDFObjectHandle;

// Two decimals are a hundredth of a point for positions. Colour parts pass through here too, so
// 128 / 255 is written as 0.5.
Handle number(double value) { return Handle::newReal(value, 2); }

Handle numbers(std::initializer_list<double> values) {
  Handle array = Handle::newArray();
  for (const double value : values)
    array.appendItem(number(value));
  return array;
}

Handle pointList(const std::vector<QPointF>& points) {
  Handle array = Handle::newArray();
  for (const QPointF& point : points) {
    array.appendItem(number(point.x()));
    array.appendItem(number(point.y()));
  }
  return array;
}

// Page coordinates run upwards, so top() is the smaller y here and the result is lower left, then
// upper right, the order a PDF rectangle has.
Handle rectangle(const QRectF& box) {
  return numbers({box.left(), box.top(), box.right(), box.bottom()});
}

Handle colour(BvGiRgb rgb) {
  return numbers({rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0});
}

Handle text(const std::wstring& value) { return Handle::newUnicodeString(bvToUtf8(value)); }

// Fills the markup members every annotation carries; the times are left out when they are not.
void setMarkup(Handle& annotation, const char* subtype, const QRectF& box, Handle page,
               const std::string& name, const std::wstring& author, const std::wstring& contents,
               const std::string& created, const std::string& modified) {
  annotation.replaceKey("/Type", Handle::newName("/Annot"));
  annotation.replaceKey("/Subtype", Handle::newName(subtype));
  annotation.replaceKey("/Rect", rectangle(box));
  annotation.replaceKey("/P", page);
  annotation.replaceKey("/NM", Handle::newUnicodeString(name));
  annotation.replaceKey("/T", text(author));
  annotation.replaceKey("/Contents", text(contents));
  if (const std::optional<std::string> date = pdfDateOfReviewTime(created))
    annotation.replaceKey("/CreationDate", Handle::newString(*date));
  if (const std::optional<std::string> date = pdfDateOfReviewTime(modified))
    annotation.replaceKey("/M", Handle::newString(*date));
}

std::vector<QPointF> pagePoints(const BvArray<BvGePoint3d>& points, const PdfPageView& view) {
  std::vector<QPointF> onPage;
  for (const BvGePoint3d& point : points)
    onPage.push_back(view.toPage(point));
  return onPage;
}

// The subtype of note and the members of its shape.
const char* setShape(Handle& annotation, const QXNoteBase& note, const PdfPageView& view) {
  // The ink is resolved for a light background, as the page is paper whatever the drawing window
  // shows.
  const BvGiRgb ink = bvgiInkOfIndex(note.colorIndex(), BvGiBackground::kLight);
  annotation.replaceKey("/C", colour(ink));
  Handle border = Handle::newDictionary();
  border.replaceKey("/W", number(note.GetLineWeight()));
  annotation.replaceKey("/BS", border);
  // An arrow also casts to a line, so both are handled here and the arrow cast only decides the
  // ending and the fill of its head.
  if (const QXNoteLine* line = QXNoteLine::cast(&note)) {
    const QPointF start = view.toPage(line->GetStartPoint());
    const QPointF end = view.toPage(line->GetEndPoint());
    annotation.replaceKey("/L", numbers({start.x(), start.y(), end.x(), end.y()}));
    const bool arrow = QXNoteArrow::cast(&note) != nullptr;
    Handle ends = Handle::newArray();
    // The two endings follow the order of /L: nothing at the start point, the arrowhead at the end
    // point.
    ends.appendItem(Handle::newName("/None"));
    ends.appendItem(Handle::newName(arrow ? "/ClosedArrow" : "/None"));
    annotation.replaceKey("/LE", ends);
    if (arrow)
      annotation.replaceKey("/IC", colour(ink));
    return "/Line";
  }
  if (const QXNoteCloudLine* cloud = QXNoteCloudLine::cast(&note)) {
    annotation.replaceKey("/Vertices", pointList(pagePoints(cloud->GetPointList(), view)));
    // Style C with intensity 1 asks for a cloudy border, because the vertices alone would describe
    // a straight-edged polygon.
    Handle effect = Handle::newDictionary();
    effect.replaceKey("/S", Handle::newName("/C"));
    effect.replaceKey("/I", Handle::newInteger(1));
    annotation.replaceKey("/BE", effect);
    return "/Polygon";
  }
  if (const QXNoteHandDrawLine* stroke = QXNoteHandDrawLine::cast(&note)) {
    std::vector<QPointF> points = pagePoints(stroke->GetPointList(), view);
    // An ink list has no mark for a closed stroke, so the first point is repeated: A, B, C becomes
    // A, B, C, A. The empty check keeps front() from being called on an empty list.
    if (stroke->IsClosed() && !points.empty())
      points.push_back(points.front());
    // The ink list is an array of strokes, so the one stroke of the note still needs an array
    // round its points.
    Handle strokes = Handle::newArray();
    strokes.appendItem(pointList(points));
    annotation.replaceKey("/InkList", strokes);
    return "/Ink";
  }
  if (QXNoteRect::cast(&note) != nullptr) {
    // The fill takes the colour of its index as it is, without the light background that the ink
    // is resolved for.
    if (note.IsDrawBackgroud())
      annotation.replaceKey("/IC", colour(bvgiColorOfIndex(note.GetHatchColorIndex())));
    return QXNoteEllipse::cast(&note) != nullptr ? "/Circle" : "/Square";
  }
  if (const QXNoteText* textNote = QXNoteText::cast(&note)) {
    const BvGiRgb textInk = bvgiInkOfIndex(note.GetTextColorIndex(), BvGiBackground::kLight);
    // Device units are points, so this gives the font size in points: a text size of 2.5 at 4
    // pixels per unit becomes 10.
    const double size = note.GetTextSize() * view.screen.pixelsPerUnit;
    annotation.replaceKey("/DA", Handle::newString("/Helv " + std::to_string(size) + " Tf " +
                                                   std::to_string(textInk.red / 255.0) + " " +
                                                   std::to_string(textInk.green / 255.0) + " " +
                                                   std::to_string(textInk.blue / 255.0) + " rg"));
    // A leader is a text note with a pointer, so it keeps the members set above and adds a callout
    // line from the leader point to the text.
    if (const QXNoteLeader* leader = QXNoteLeader::cast(&note)) {
      const QPointF from = view.toPage(leader->GetLeaderPoint());
      const QPointF to = view.toPage(textNote->GetTextPosition());
      annotation.replaceKey("/IT", Handle::newName("/FreeTextCallout"));
      annotation.replaceKey("/CL", numbers({from.x(), from.y(), to.x(), to.y()}));
      annotation.replaceKey("/LE", Handle::newName("/OpenArrow"));
    }
    return "/FreeText";
  }
  // Whatever matched no shape above, such as a picture or a video, becomes a sticky note.
  annotation.replaceKey("/Name", Handle::newName("/Comment"));
  return "/Text";
}

// Where a media note's mark is: a sticky note's box is its own size, centred there.
std::optional<QPointF> mediaPosition(const QXNoteBase& note, const PdfPageView& view) {
  if (const QXNotePictrue* picture = QXNotePictrue::cast(&note))
    return view.toPage(picture->GetPosition());
  if (const QXNoteVideo* video = QXNoteVideo::cast(&note))
    return view.toPage(video->GetPosition());
  return std::nullopt;
}

QRectF noteBox(const QXNoteBase& note, const PdfPageView& view) {
  // A media mark has a fixed size on the page, so its extents are not asked. A mark at (100, 200)
  // gets the box from (82, 182) to (118, 218).
  if (const std::optional<QPointF> position = mediaPosition(note, view))
    return {position->x() - kStickySide / 2, position->y() - kStickySide / 2, kStickySide,
            kStickySide};
  BvDbExtents extents;
  // Without valid extents the box is empty at the origin; the note is still exported, since its
  // text and replies do not depend on the box.
  if (note.getGeomExtents(extents) != Bvad::eOk || !extents.isValid())
    return {};
  // Half of the line's width lies outside the geometry, so a weight of 3 gives a margin of 2 + 1.5
  // = 3.5 points.
  return view.toPage(extents, kBoxMargin + note.GetLineWeight() / 2);
}

// The note's description: its first comment, or the text of a text note without a review.
std::wstring description(const QXNoteBase& note, const std::optional<NoteReview>& review) {
  // A review that has no comments yet falls through to the note's own text, just as a missing
  // review does.
  if (review && !review->comments.empty())
    return review->comments.front().text;
  if (const QXNoteText* textNote = QXNoteText::cast(&note))
    return textNote->GetText();
  return {};
}

Handle reply(QPDF& pdf, Handle page, Handle parent, const QRectF& box, const std::string& name,
             const std::wstring& author, const std::wstring& contents, const std::string& time) {
  Handle annotation = Handle::newDictionary();
  // bottom() is the upper edge in page coordinates, so the reply sits inside the upper left
  // corner. For a box with left 100 and bottom 300 it covers x 100 to 120 and y 280 to 300.
  const QRectF corner(box.left(), box.bottom() - kReplySide, kReplySide, kReplySide);
  setMarkup(annotation, "/Text", corner, page, name, author, contents, time, time);
  annotation.replaceKey("/IRT", parent);
  annotation.replaceKey("/Name", Handle::newName("/Comment"));
  annotation.replaceKey("/F", Handle::newInteger(kReplyFlags));
  return pdf.makeIndirectObject(annotation);
}

}  // namespace

std::string replyName(std::string_view noteId, std::string_view commentId) {
  return std::string(noteId) + "/" + std::string(commentId);
}

std::string commentIdOfReplyName(std::string_view noteId, std::string_view name) {
  // The slash belongs to the prefix, so for note "N1" neither "N10/c1" nor "N1 (2)/c1" is cut,
  // while "N1/c1" gives "c1".
  const std::string prefix = std::string(noteId) + "/";
  return std::string(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

std::vector<QPDFObjectHandle> noteAnnotations(QPDF& pdf, QPDFObjectHandle page,
                                              QPDFObjectHandle appearance, const QXNoteBase& note,
                                              const std::string& name, const PdfPageView& view) {
  const std::optional<NoteReview> review = noteReview(note);
  // A note without a review gets an empty thread, so the code below needs no second path: the
  // author is empty, no replies follow and the dates are left out.
  const NoteReview thread = review.value_or(NoteReview{});
  const QRectF box = noteBox(note, view);
  Handle markup = Handle::newDictionary();
  const char* subtype = setShape(markup, note, view);
  setMarkup(markup, subtype, box, page, name, thread.author, description(note, review),
            thread.created, thread.modified);
  // A hidden note is still exported with its thread, so replies can be matched to it at import,
  // but it is neither shown nor printed.
  markup.replaceKey("/F",
                    Handle::newInteger(note.visibility() == BvDb::kVisible ? kPrint : kHidden));
  // With the same box as /Rect, fitting the appearance into the annotation neither moves nor
  // scales it. This writes into the caller's form, so each note needs a form of its own.
  appearance.getDict().replaceKey("/BBox", rectangle(box));
  Handle appearances = Handle::newDictionary();
  appearances.replaceKey("/N", appearance);
  markup.replaceKey("/AP", appearances);
  // The note's annotation has to be an indirect object before the replies are made, because each
  // of them refers to it through /IRT.
  std::vector<Handle> annotations{pdf.makeIndirectObject(markup)};
  const Handle parent = annotations.front();
  // Comment 0 is already the /Contents of the note's annotation. Three comments therefore give
  // that annotation and two replies, and an empty thread gives none.
  for (std::size_t i = 1; i < thread.comments.size(); ++i) {
    const NoteReviewComment& comment = thread.comments[i];
    annotations.push_back(reply(pdf, page, parent, box, replyName(name, comment.id), comment.author,
                                comment.text, comment.time));
  }
  // An open note gets no state entry, so a missing state stands for open as well as for no review.
  if (review && thread.status != NoteReviewStatus::Open) {
    Handle state = reply(pdf, page, parent, box, name + "#state", thread.author,
                         bvFromUtf8(noteReviewStatusWord(thread.status)), thread.modified);
    // The import tells a state from a comment by this string and reads /State only when it is
    // "Review". The time passed above lets it pick the latest state.
    state.replaceKey("/StateModel", Handle::newString("Review"));
    state.replaceKey("/State", Handle::newString(pdfReviewStateOf(thread.status)));
    annotations.push_back(state);
  }
  return annotations;
}

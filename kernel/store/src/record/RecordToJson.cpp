// Writing a NoteRecord into a note object of the data file, keeping the members it does not write.
#include <store/record/CompactJson.h>
#include <store/record/NoteContent.h>
#include <store/record/NoteJsonMembers.h>
#include <store/record/PointText.h>
#include <store/record/RecordJson.h>
#include <store/record/TextEncoding.h>

#include "record/RecordKinds.h"

#include <notekind/NoteTypeNames.h>

#include <json/value.h>

#include <cassert>

namespace {

// Overwrites the members a record knows inside an existing or new note object and leaves the
// others in place. RecordToJson sets the note's own members first, then copies the "content"
// object, lets writeContent update the copy by the kind's groups, and puts it back. The one-line
// helpers turn texts, points and colours into JSON values. Neither "id", "localId" nor the inner
// file array is set here; newElement adds the last two for a new element.
Json::Value utf8Value(const BvString& text) { return Json::Value(ToUtf8(text)); }

Json::Value pointValue(const BvGePoint3d& point) { return Json::Value(FormatPoint(point)); }

Json::Value colorValue(ColorIndex color) { return Json::Value(static_cast<Json::UInt>(color)); }

// Members outside the kind's groups are not removed. A hand-drawn line, with the stroke and point
// list groups, gets the two names, three stroke members and "closed"; a "rotation" already in the
// object stays.
void writeContent(Json::Value& content, const NoteRecord& record) {
  const unsigned members = NoteContentOf(record.noteType);
  content[NoteJson::kSpacename] = utf8Value(record.spacename);
  content[NoteJson::kLayoutname] = utf8Value(record.layoutname);
  if (members & kStrokeMembers) {
    content[NoteJson::kLineweight] = Json::Value(record.style.lineWeight);
    content[NoteJson::kLinetype] = utf8Value(record.style.linetype);
    content[NoteJson::kLinecolor] = colorValue(record.style.color);
  }
  if (members & kBackgroundMembers) {
    content[NoteJson::kHatchcolor] = colorValue(record.style.backgroundColor);
    content[NoteJson::kDrawbackground] = Json::Value(record.style.drawBackground);
  }
  if (members & kEndPointMembers) {
    content[NoteJson::kPtstart] = pointValue(record.ptstart);
    content[NoteJson::kPtend] = pointValue(record.ptend);
  }
  if (members & kRotationMember)
    content[NoteJson::kRotation] = Json::Value(record.rotation);
  if (members & kTextMembers) {
    content[NoteJson::kTextcolor] = colorValue(record.style.textColor);
    content[NoteJson::kTextsize] = Json::Value(record.textsize);
    content[NoteJson::kTextposition] = pointValue(record.textposition);
    content[NoteJson::kText] = utf8Value(record.text);
  }
  if (members & kPointListMembers)
    content[NoteJson::kClosed] = Json::Value(record.closed);
  // Mirrors readMediaContent: a media note keeps its position in ptstart and its "linecolor" in
  // the background colour, so both sides must change together.
  if (IsMediaNoteType(record.noteType)) {
    content[NoteJson::kPosition] = pointValue(record.ptstart);
    content[NoteJson::kLinecolor] = colorValue(record.style.backgroundColor);
  }
  // A point list is written for any kind that has one.
  if (!record.ptlist.isEmpty()) {
    // The list is built anew, so no points of a longer old list remain behind the current ones.
    Json::Value points(Json::arrayValue);
    for (const BvGePoint3d& point : record.ptlist)
      points.append(pointValue(point));
    content[NoteJson::kPtlist] = std::move(points);
  }
}

}  // namespace

void RecordToJson(Json::Value& object, const NoteRecord& record) {
  assert((object.isNull() || object.isObject()) && "RecordToJson writes into an object");
  // Where asserts are compiled out, a value of another type is left untouched; a null one becomes
  // an object at the first assignment below.
  if (!object.isNull() && !object.isObject())
    return;
  object[NoteJson::kNoteType] = Json::Value(std::string(NoteTypeName(record.noteType)));
  object[NoteJson::kUserId] = Json::Value(static_cast<Json::Int64>(record.userId));
  object[NoteJson::kState] = Json::Value(static_cast<Json::Int>(record.state));
  object[NoteJson::kNoteVersion] = Json::Value(record.noteVersion);

  // An element keeps a review that is not well formed as it is; a new element gets it back.
  if (record.review) {
    object[NoteJson::kReview] = noteReviewJson(*record.review);
  } else if (!record.unreadableReview.empty() && !object.isMember(NoteJson::kReview)) {
    // Text that does not parse leaves the member out.
    if (std::optional<Json::Value> kept = ParseJson(record.unreadableReview))
      object[NoteJson::kReview] = std::move(*kept);
  }

  // The inner media array and members of other programs survive in the copy.
  const Json::Value& oldContent = object[NoteJson::kContent];
  // A "content" that is absent or of another type gives way to a fresh object.
  Json::Value content = oldContent.isObject() ? oldContent : Json::Value(Json::objectValue);
  writeContent(content, record);
  object[NoteJson::kContent] = std::move(content);
}

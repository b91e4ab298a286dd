// Writing a NoteRecord into a note object of the data file, keeping the members it does not write.
#include <store/NoteStore.h>

#include <json/value.h>

#include <cassert>

namespace {

// Brings a note object up to date with a record without rebuilding it. RecordToJson sets the outer
// members, copies the old content, lets writeContent overwrite the keys that the note's type uses,
// and puts the copy back. Keys that are not written keep their old values, which is how members
// unknown to this code last through a save. The small helpers turn texts, points and colours into
// JSON values.
Json::Value utf8Value(const BvString& text) { return Json::Value(NoteStore::ToUtf8(text)); }

Json::Value pointValue(const BvGePoint3d& point) { return Json::Value(NoteStore::FormatPoint(point)); }

Json::Value colorValue(std::uint16_t color) { return Json::Value(static_cast<Json::UInt>(color)); }

void writeContent(Json::Value& content, const NoteRecord& record) {
  const NoteType type = record.noteType;
  content["spacename"] = utf8Value(record.spacename);
  content["layoutname"] = utf8Value(record.layoutname);
  // Media notes are left out because their "linecolor" is taken from hatchcolor further down.
  if (!IsMediaNoteType(type)) {
    content["lineweight"] = Json::Value(record.lineweight);
    content["linetype"] = utf8Value(record.linetype);
    content["linecolor"] = colorValue(record.linecolor);
  }
  if (IsNoteTypeIn(type, {NoteTypeText, NoteTypeRect, NoteTypeEllipse, NoteTypeLeader})) {
    content["hatchcolor"] = colorValue(record.hatchcolor);
    content["drawbackground"] = Json::Value(record.drawbackground);
  }
  // Freehand and cloud lines have their shape in ptlist, and text its place in textposition, so
  // neither writes end points.
  if (IsNoteTypeIn(type, {NoteTypeLine, NoteTypeArrow, NoteTypeRect, NoteTypeEllipse, NoteTypeLeader})) {
    content["ptstart"] = pointValue(record.ptstart);
    content["ptend"] = pointValue(record.ptend);
  }
  if (IsNoteTypeIn(type, {NoteTypeText, NoteTypeRect, NoteTypeEllipse}))
    content["rotation"] = Json::Value(record.rotation);
  if (IsNoteTypeIn(type, {NoteTypeText, NoteTypeLeader})) {
    content["textcolor"] = colorValue(record.textcolor);
    content["textsize"] = Json::Value(record.textsize);
    content["textposition"] = pointValue(record.textposition);
    content["text"] = utf8Value(record.text);
  }
  if (IsNoteTypeIn(type, {NoteTypeHandDrawLine, NoteTypeCloudLine}))
    content["closed"] = Json::Value(record.closed);
  if (IsMediaNoteType(type)) {
    content["position"] = pointValue(record.ptstart);
    content["linecolor"] = colorValue(record.hatchcolor);
  }
  // Decided by the points themselves, not by the type; the array keeps their order.
  if (!record.ptlist.isEmpty()) {
    Json::Value points(Json::arrayValue);
    for (const BvGePoint3d& point : record.ptlist)
      points.append(pointValue(point));
    content["ptlist"] = std::move(points);
  }
}

}  // namespace

void NoteStore::RecordToJson(Json::Value& object, const NoteRecord& record) {
  // A null value is welcome and becomes an object at the first member set. With asserts compiled
  // out, any other non-object is left as it was.
  assert((object.isNull() || object.isObject()) && "RecordToJson writes into an object");
  if (!object.isNull() && !object.isObject())
    return;
  object["noteType"] = Json::Value(std::string(NoteTypeName(record.noteType)));
  object["userId"] = Json::Value(static_cast<Json::Int64>(record.userId));
  object["state"] = Json::Value(static_cast<Json::Int>(record.state));
  object["noteVersion"] = Json::Value(record.noteVersion);

  // The inner media array and members of other programs survive in the copy.
  const Json::Value& oldContent = object["content"];
  // The lookup above adds a null "content" when there is none, so a new note starts from an empty
  // object, as does one whose content is no object.
  Json::Value content = oldContent.isObject() ? oldContent : Json::Value(Json::objectValue);
  writeContent(content, record);
  object["content"] = std::move(content);
}

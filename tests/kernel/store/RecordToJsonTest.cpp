// Writing records into note objects: the exact compact form, and what is left alone.
#include <notekind/NoteTypeNames.h>
#include <store/record/RecordJson.h>

#include <json/reader.h>
#include <json/writer.h>

#include <gtest/gtest.h>

namespace {

// A record with every field set, so that each type shows which members it writes.
NoteRecord fullRecord(NoteType type) {
  NoteRecord record;
  record.noteType = type;
  record.userId = 77;
  record.state = NoteStateAdded;
  record.spacename = L"70";
  record.layoutname = L"Model";
  // No expected text in this file holds this 5: RecordToJson does not write localId, so whoever
  // creates an element must set its identity separately.
  record.localId = L"5";
  // The three colours differ so that a swapped pair shows in the output: 2 must come out as
  // textcolor, 1 as linecolor and 4 as hatchcolor.
  record.style.textColor = 2;
  record.style.color = 1;
  record.style.backgroundColor = 4;
  record.style.lineWeight = 4.0;
  record.style.drawBackground = 1;
  record.style.linetype = L"Continuous";
  record.ptstart = {100, 80, 0};
  record.ptend = {250, 80, 0};
  record.rotation = 0.5;
  record.closed = 1;
  record.text = L"메모";
  record.textposition = {1, 2, 0};
  record.textsize = 22.5;
  // Only the freehand types get points; their two entries are also what
  // NewPointListReplacesTheOldOne counts.
  if (type == NoteTypeHandDrawLine || type == NoteTypeCloudLine) {
    record.ptlist.append({0, 0, 0});
    record.ptlist.append({1.5, -2, 0});
  }
  return record;
}

// Starts from a null value, so the text shows just what RecordToJson adds. Json::Value keeps
// members sorted by name and FastWriter ends with a line feed, which is why the expected texts are
// alphabetical and end in "\n".
std::string written(const NoteRecord& record) {
  Json::Value object;
  RecordToJson(object, record);
  return Json::FastWriter().write(object);
}

// Closes the content object and adds the outer members. It is a printf format, with the type name
// put in for %s.
constexpr char kTail[] = R"(},"noteType":"%s","noteVersion":1,"state":1,"userId":77})";

struct OutputCase {
  NoteType type;
  const char* content;  // the members of "content"
};

TEST(RecordToJsonTest, ExactCompactOutputOfEachType) {
  const char* line =
      R"("layoutname":"Model","linecolor":1,"linetype":"Continuous","lineweight":4.0,)"
      R"("ptend":"250.0000,80.0000,0.0000","ptstart":"100.0000,80.0000,0.0000",)"
      R"("spacename":"70")";
  // Unlike a line, these types write the background members and the rotation. The leader below has
  // the background members but no rotation, matching what the reader takes.
  const char* rect =
      R"("drawbackground":1,"hatchcolor":4,"layoutname":"Model","linecolor":1,)"
      R"("linetype":"Continuous","lineweight":4.0,"ptend":"250.0000,80.0000,0.0000",)"
      R"("ptstart":"100.0000,80.0000,0.0000","rotation":0.5,"spacename":"70")";
  const char* freehand =
      R"("closed":1,"layoutname":"Model","linecolor":1,"linetype":"Continuous",)"
      R"("lineweight":4.0,"ptlist":["0.0000,0.0000,0.0000","1.5000,-2.0000,0.0000"],)"
      R"("spacename":"70")";
  // Media notes write backgroundColor as linecolor, hence 4 and not 1, and ptstart as position. No
  // list of files appears, since RecordToJson does not create one.
  const char* media = R"("layoutname":"Model","linecolor":4,"position":"100.0000,80.0000,0.0000",)"
                      R"("spacename":"70")";
  const OutputCase cases[] = {
      {NoteTypeLine, line},
      {NoteTypeArrow, line},
      {NoteTypeRect, rect},
      {NoteTypeEllipse, rect},
      {NoteTypeHandDrawLine, freehand},
      {NoteTypeCloudLine, freehand},
      {NoteTypeText, R"("drawbackground":1,"hatchcolor":4,"layoutname":"Model","linecolor":1,)"
                     R"("linetype":"Continuous","lineweight":4.0,"rotation":0.5,"spacename":"70",)"
                     R"("text":"\uba54\ubaa8","textcolor":2,"textposition":"1.0000,2.0000,0.0000",)"
                     R"("textsize":22.5)"},
      {NoteTypeLeader,
       R"("drawbackground":1,"hatchcolor":4,"layoutname":"Model","linecolor":1,)"
       R"("linetype":"Continuous","lineweight":4.0,"ptend":"250.0000,80.0000,0.0000",)"
       R"("ptstart":"100.0000,80.0000,0.0000","spacename":"70",)"
       R"("text":"\uba54\ubaa8","textcolor":2,"textposition":"1.0000,2.0000,0.0000",)"
       R"("textsize":22.5)"},
      {NoteTypePicture, media},
      {NoteTypeVoice, media},
      {NoteTypeVideo, media},
  };
  for (const OutputCase& c : cases) {
    char tail[128];
    // The std::string gives %s a zero-terminated text and lives until the call has returned.
    std::snprintf(tail, sizeof tail, kTail, std::string(NoteTypeName(c.type)).c_str());
    const std::string expected = std::string(R"({"content":{)") + c.content + tail + "\n";
    EXPECT_EQ(written(fullRecord(c.type)), expected) << NoteTypeName(c.type);
  }
}

// Only the members that belong to a picture are set. The id, the localId "9" (the record says 5),
// the inner file list, zoom and other stay as they were, and so does ptlist, which a picture does
// not write. linecolor goes from 9 to the record's backgroundColor 4, and state from 0 to 2.
TEST(RecordToJsonTest, RewriteKeepsIdInnerMediaArrayAndUnknownMembers) {
  const std::string original =
      R"({"id":1044,"localId":"9","other":[1,{"x":true}],"noteType":"QXNotePicture","state":0,)"
      R"("content":{"content":[{"path":"a.png","fileKey":"k","comment":"c"}],"zoom":2,)"
      R"("position":"0,0,0","linecolor":9,"ptlist":["9,9,9"]}})";
  Json::Value object;
  ASSERT_TRUE(Json::Reader().parse(original, object, false));
  NoteRecord record = fullRecord(NoteTypePicture);
  record.state = NoteStateModified;
  RecordToJson(object, record);
  EXPECT_EQ(Json::FastWriter().write(object),
            R"({"content":{"content":[{"comment":"c","fileKey":"k","path":"a.png"}],)"
            R"("layoutname":"Model","linecolor":4,"position":"100.0000,80.0000,0.0000",)"
            R"("ptlist":["9,9,9"],"spacename":"70","zoom":2},"id":1044,"localId":"9",)"
            R"("noteType":"QXNotePicture","noteVersion":1,"other":[1,{"x":true}],"state":2,)"
            R"("userId":77})"
            "\n");
}

TEST(RecordToJsonTest, NewPointListReplacesTheOldOne) {
  Json::Value object;
  ASSERT_TRUE(Json::Reader().parse(R"({"content":{"ptlist":["1,1,1","2,2,2","3,3,3"]}})", object));
  RecordToJson(object, fullRecord(NoteTypeHandDrawLine));
  // The record has two points and the old list three. Overwriting entry by entry would leave
  // "3,3,3" behind as a point the note does not have.
  EXPECT_EQ(object["content"]["ptlist"].size(), 2u);
}

}  // namespace

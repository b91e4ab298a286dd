// Every note class maps to its own type in both directions: a note saved takes the type of its
// own class (never that of a class it derives from), and a record loaded makes a note of its
// type that gives the same record back. Each type carries its groups of data-file members. A
// media note keeps its marker colour where the data file has always kept it.
#include "LoadSaveTestSupport.h"

#include <store/record/NoteRecordConversion.h>
#include <store/record/RecordChanges.h>
#include <store/record/RecordJson.h>

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <notekind/NoteKinds.h>
#include <notekind/NoteTypeNames.h>
#include <store/record/NoteContent.h>

#include <functional>
#include <utility>

namespace {

struct KindCase {
  const char* typeName;
  std::function<std::unique_ptr<QXNoteBase>()> make;
};

template <typename NoteClass>
std::unique_ptr<QXNoteBase> make() {
  return std::make_unique<NoteClass>();
}

const KindCase kKinds[] = {
    {"QXNoteLine", make<QXNoteLine>},
    {"QXNoteArrow", make<QXNoteArrow>},
    {"QXNoteRect", make<QXNoteRect>},
    {"QXNoteEllipse", make<QXNoteEllipse>},
    {"QXNoteHandDrawLine", make<QXNoteHandDrawLine>},
    {"QXNoteCloudLine", make<QXNoteCloudLine>},
    {"QXNoteText", make<QXNoteText>},
    {"QXNoteLeader", make<QXNoteLeader>},
    {"QXNotePicture", make<QXNotePictrue>},
    {"QXNoteVoice", make<QXNoteVoice>},
    {"QXNoteVideo", make<QXNoteVideo>},
};

class NoteKindTest : public NoteDrawingTest {};

TEST_F(NoteKindTest, EachClassSavesAsItsOwnTypeAndLoadsBackAsItsClass) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.typeName);
    const std::unique_ptr<QXNoteBase> note = kind.make();
    note->SetID(L"7");
    const NoteRecord record = RecordFromNote(note.get());
    EXPECT_EQ(NoteTypeName(record.noteType), kind.typeName);

    const std::unique_ptr<QXNoteBase> loaded = kind.make();
    NoteFromRecord(record, loaded.get());
    const NoteRecord again = RecordFromNote(loaded.get());
    EXPECT_EQ(again.noteType, record.noteType);
    EXPECT_TRUE(RecordsEqual(record, again));
  }
}

// The groups of data-file members each type carries, which the record is read and written by
// and the data-file tool sums it up by; a record of no known type carries the stroke only.
TEST(NoteContentTest, EachTypeCarriesItsGroupsAndAnUnknownTypeTheStroke) {
  constexpr unsigned kTwoPoints = kStrokeMembers | kEndPointMembers;
  constexpr unsigned kShape = kTwoPoints | kBackgroundMembers | kRotationMember;
  constexpr unsigned kPointList = kStrokeMembers | kPointListMembers;
  constexpr unsigned kLabel = kStrokeMembers | kBackgroundMembers | kTextMembers;
  const std::pair<NoteType, unsigned> expected[] = {
      {NoteTypeLine, kTwoPoints},
      {NoteTypeArrow, kTwoPoints},
      {NoteTypeRect, kShape},
      {NoteTypeEllipse, kShape},
      {NoteTypeHandDrawLine, kPointList},
      {NoteTypeCloudLine, kPointList},
      {NoteTypeText, kLabel | kRotationMember},
      {NoteTypeLeader, kLabel | kEndPointMembers},
      {NoteTypePicture, kMediaContent},
      {NoteTypeVoice, kMediaContent},
      {NoteTypeVideo, kMediaContent},
      {NoteTypeNone, kStrokeMembers},
      {NoteType(kNoteTypeCount), kStrokeMembers},
  };
  for (const auto& [type, content] : expected)
    EXPECT_EQ(NoteContentOf(type), content) << type;
}

// The marker colour is the note's background colour: the file's "linecolor" carries it, the
// record read from the note takes it as its colour too, and a record as the file gives it
// (colour 0) gives the note that marker with colour 0 and its background drawn.
TEST_F(NoteKindTest, MediaNotesKeepTheirMarkerColourAsTheFilesLinecolor) {
  for (const NoteType type : {NoteTypePicture, NoteTypeVoice, NoteTypeVideo}) {
    const NoteKind* kind = FindNoteKind(type);
    ASSERT_NE(kind, nullptr);
    SCOPED_TRACE(kind->jsonName);
    const std::unique_ptr<QXNoteBase> note = kind->newNote();
    note->SetID(L"7");
    ASSERT_EQ(note->setColorIndex(5), Bvad::eOk);
    note->SetHatchColorIndex(30);
    note->SetDrawBackgroud(false);
    const NoteRecord record = RecordFromNote(note.get());
    EXPECT_EQ(record.style.color, 30);
    EXPECT_EQ(record.style.backgroundColor, 30);
    EXPECT_EQ(record.style.drawBackground, 1);

    Json::Value object;
    RecordToJson(object, record);
    const Json::Value& content = object["content"];
    EXPECT_EQ(content["linecolor"].asUInt(), 30u);
    for (const char* member : {"hatchcolor", "drawbackground", "lineweight", "linetype"})
      EXPECT_FALSE(content.isMember(member)) << member;

    NoteRecord fromFile;
    fromFile.noteType = type;
    fromFile.style.backgroundColor = 30;
    fromFile.style.drawBackground = 1;
    const std::unique_ptr<QXNoteBase> loaded = kind->newNote();
    NoteFromRecord(fromFile, loaded.get());
    EXPECT_EQ(loaded->GetHatchColorIndex(), 30);
    EXPECT_EQ(loaded->colorIndex(), 0);
    EXPECT_TRUE(loaded->IsDrawBackgroud());
  }
}

}  // namespace

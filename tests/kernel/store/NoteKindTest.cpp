// Every note class maps to its own type in both directions: a note saved takes the type of its
// own class (never that of a class it derives from), and a record loaded makes a note of its
// type that gives the same record back.
#include "LoadSaveTestSupport.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <functional>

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
    const NoteRecord record = NoteStore::RecordFromNote(note.get());
    EXPECT_EQ(NoteStore::NoteTypeName(record.noteType), kind.typeName);

    const std::unique_ptr<QXNoteBase> loaded = kind.make();
    NoteStore::NoteFromRecord(record, loaded.get());
    const NoteRecord again = NoteStore::RecordFromNote(loaded.get());
    EXPECT_EQ(again.noteType, record.noteType);
    EXPECT_TRUE(NoteStore::RecordsEqual(record, again));
  }
}

}  // namespace

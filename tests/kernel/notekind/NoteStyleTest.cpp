// The note style on note entities: what one apply gives a note of any kind, one read gives
// back; a linetype the drawing does not have leaves the note's own.
#include "FrameTestSupport.h"

#include <notekind/NoteKinds.h>
#include <notekind/NoteLinetypes.h>
#include <notekind/NoteStyleOnNote.h>

#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNoteLine.h>

namespace {

using NoteStyleTest = WorkingDrawingTest;

const NoteStyle kStyles[] = {
    {.linetype = L"Continuous",
     .lineWeight = 0.7,
     .color = 5,
     .drawBackground = 1,
     .backgroundColor = 51,
     .textColor = 3},
    {.linetype = L"ByBlock",
     .lineWeight = 3.5,
     .color = 256,
     .drawBackground = 0,
     .backgroundColor = 65535,
     .textColor = 0},
};

TEST_F(NoteStyleTest, ApplyThenReadGivesTheStyleBackOnEveryKind) {
  NoteLinetypes linetypes;
  for (const NoteKind& kind : NoteKinds()) {
    for (const NoteStyle& style : kStyles) {
      SCOPED_TRACE(::testing::Message() << kind.jsonName << " " << style.lineWeight);
      const std::unique_ptr<QXNoteBase> note = kind.newNote();
      ApplyNoteStyle(style, *note, linetypes);
      EXPECT_EQ(ReadNoteStyle(*note), style);
    }
  }
}

TEST_F(NoteStyleTest, AnyBackgroundSwitchNotZeroReadsAsOne) {
  NoteLinetypes linetypes;
  NoteStyle style = kStyles[0];
  style.drawBackground = 7;
  QXNoteLine note;
  ApplyNoteStyle(style, note, linetypes);
  EXPECT_EQ(ReadNoteStyle(note).drawBackground, 1);
}

// The first note asks the drawing, the second takes the answer: both keep their linetype.
TEST_F(NoteStyleTest, AnUnknownLinetypeLeavesEachNoteItsOwn) {
  NoteLinetypes linetypes;
  NoteStyle style = kStyles[0];
  style.linetype = L"NOSUCH";
  for (int note = 0; note < 2; ++note) {
    QXNoteLine line;
    const BvString before = line.linetype();
    ApplyNoteStyle(style, line, linetypes);
    EXPECT_EQ(line.linetype(), before) << note;
  }
}

}  // namespace

// The table of note kinds: one row per note type, each naming the class its notes are made of
// and found by, with the facts the rooms above decide by.
#include <notekind/NoteKinds.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbLine.h>
#include <bvad/QxNotePropertyPanel.h>

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

using Panel = CQxNotePropertyPanel;
// Shared by the line, arrow, rectangle, ellipse and hand-drawn line rows. The cloud line has no
// line type category, so its row spells out its own mask.
constexpr int kOutline = Panel::kLinetype | Panel::kLineWeight | Panel::kColor;

// One row of facts written out by hand, so that a change to the real table fails here until it is
// repeated.
struct ExpectedKind {
  NoteType type;
  std::string_view jsonName;
  bool media;
  NoteViewer viewer;
  ViewerFiles viewerFiles;
  int panelCategories;
};

// A new note type needs a row here as well, because the number of rows is compared. The three
// media kinds have a viewer with files and no panel categories.
const ExpectedKind kExpected[] = {
    {NoteTypeLine, "QXNoteLine", false, NoteViewer::None, ViewerFiles::None, kOutline},
    {NoteTypeArrow, "QXNoteArrow", false, NoteViewer::None, ViewerFiles::None, kOutline},
    {NoteTypeRect, "QXNoteRect", false, NoteViewer::None, ViewerFiles::None,
     kOutline | Panel::kBackground},
    {NoteTypeEllipse, "QXNoteEllipse", false, NoteViewer::None, ViewerFiles::None,
     kOutline | Panel::kBackground},
    {NoteTypeHandDrawLine, "QXNoteHandDrawLine", false, NoteViewer::None, ViewerFiles::None,
     kOutline},
    {NoteTypeCloudLine, "QXNoteCloudLine", false, NoteViewer::None, ViewerFiles::None,
     Panel::kLineWeight | Panel::kColor},
    {NoteTypeText, "QXNoteText", false, NoteViewer::TextEdit, ViewerFiles::None,
     Panel::kBackground | Panel::kTextColor},
    {NoteTypeLeader, "QXNoteLeader", false, NoteViewer::TextEdit, ViewerFiles::None,
     Panel::kLineWeight | Panel::kColor | Panel::kBackground | Panel::kTextColor},
    {NoteTypePicture, "QXNotePicture", true, NoteViewer::Picture, ViewerFiles::Files, 0},
    {NoteTypeVoice, "QXNoteVoice", true, NoteViewer::Voice, ViewerFiles::Recordings, 0},
    {NoteTypeVideo, "QXNoteVideo", true, NoteViewer::Video, ViewerFiles::Covers, 0},
};

// Equal row counts, no type seen twice and every expected type found together prove that each type
// has exactly one row.
TEST(NoteKindTableTest, EveryTypeHasOneRowWithItsNameMediaFlagViewerAndPanel) {
  ASSERT_EQ(NoteKinds().size(), std::size(kExpected));
  std::set<NoteType> seen;
  for (const NoteKind& kind : NoteKinds())
    EXPECT_TRUE(seen.insert(kind.type).second) << "a second row of type " << kind.type;
  for (const ExpectedKind& expected : kExpected) {
    SCOPED_TRACE(expected.jsonName);
    const NoteKind* kind = FindNoteKind(expected.type);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->type, expected.type);
    EXPECT_EQ(kind->jsonName, expected.jsonName);
    EXPECT_EQ(kind->media, expected.media);
    // The shortcut by type must agree with the flag in the row.
    EXPECT_EQ(IsMediaNoteType(expected.type), expected.media);
    EXPECT_EQ(kind->viewer, expected.viewer);
    EXPECT_EQ(kind->viewerFiles, expected.viewerFiles);
    EXPECT_EQ(kind->panelCategories, expected.panelCategories);
  }
}

// The count itself, cast to a type, must also give null rather than a row.
TEST(NoteKindTableTest, TypesOutsideTheTableHaveNoRow) {
  for (const NoteType type : {NoteTypeNone, NoteType(kNoteTypeCount)}) {
    EXPECT_EQ(FindNoteKind(type), nullptr) << type;
    EXPECT_FALSE(IsMediaNoteType(type)) << type;
  }
}

// A note made by a row is of the row's class and found by it as its own row, never by the row
// of a class it derives from.
TEST(NoteKindTableTest, ANewNoteOfEachKindIsFoundAsItsOwnKind) {
  // The row is held by reference because the checks below compare addresses: a lookup must return
  // the table's own entry, not an equal copy.
  for (const NoteKind& kind : NoteKinds()) {
    SCOPED_TRACE(kind.jsonName);
    const std::unique_ptr<QXNoteBase> note = kind.newNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->isA(), kind.noteClass());
    EXPECT_EQ(FindNoteKindOf(*note), &kind);
    EXPECT_EQ(FindNoteKindOfClass(*kind.noteClass()), &kind);
  }
}

// The common base class has no row either, so a lookup by it must not settle on one of the kinds
// derived from it.
TEST(NoteKindTableTest, ClassesOfNoNoteKindHaveNoRow) {
  EXPECT_EQ(FindNoteKindOfClass(*BvDbLine::desc()), nullptr);
  EXPECT_EQ(FindNoteKindOfClass(*QXNoteBase::desc()), nullptr);
}

}  // namespace

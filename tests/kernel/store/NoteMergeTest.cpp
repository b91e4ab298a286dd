// The merge of a save on records alone: what the file keeps, what the drawing's notes overwrite,
// what is marked deleted and what is added, for each way file, drawing and baseline can differ.
#include <store/save/NoteMerge.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A line note by ID and start x; its version and state as given.
struct Line {
  const wchar_t* id;
  // With the defaults, {L"1"} stands for an unchanged line of version 1 that starts at x 0.
  double x = 0;
  NoteState state = NoteStateUnchanged;
  std::int32_t version = 1;
  NoteType type = NoteTypeLine;
};

// Members not set here keep their defaults, so two lines differ only in what a case spells out.
std::vector<NoteRecord> recordsOf(const std::vector<Line>& lines) {
  std::vector<NoteRecord> records;
  for (const Line& line : lines) {
    NoteRecord record;
    record.noteType = line.type;
    record.localId = line.id;
    record.ptstart = BvGePoint3d(line.x, 0, 0);
    record.state = line.state;
    record.noteVersion = line.version;
    records.push_back(record);
  }
  return records;
}

// What the merge leaves of one file record: its ID, state and start x.
struct Merged {
  std::wstring id;
  // This tells the writer what to do and is not the element's own state. NoteStateUnchanged leaves
  // the element alone, so a deletion marker already in the file stays a marker even though its
  // record reads unchanged here.
  NoteState state;
  double x;
  friend bool operator==(const Merged&, const Merged&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Merged& merged) {
    // Narrowing character by character is enough because the IDs are plain digits; the text
    // appears only in failure messages.
    return out << std::string(merged.id.begin(), merged.id.end()) << " state " << merged.state
               << " x " << merged.x;
  }
};

struct MergeCase {
  const char* name;
  std::vector<Line> file;
  std::vector<Line> drawing;
  // An empty list is not the same as none: it means a three-way merge for a drawing that held no
  // notes, so a file note missing from the drawing is not taken as dropped by it.
  std::optional<std::vector<Line>> baseline;  // none: a two-way merge
  std::vector<Merged> merged;
  // Tells whether the file has to be written. It can be true although the record looks the same,
  // as for an element that was already marked deleted.
  bool changed;
  // Expected only when a note that is really written has a higher version in the drawing, as 2
  // against 1; a higher version alone does not ask for it.
  bool upgrade = false;
  // Stays empty in a two-way merge even when a note is marked deleted, since without a baseline
  // nothing shows that the drawing ever held it.
  std::vector<std::wstring> dropped = {};  // held notes the drawing dropped
};

TEST(NoteMergeTest, FileDrawingAndBaselineGiveWhatIsWrittenKeptAndMarked) {
  // The baseline tells whose change a difference is. With the file at x 7 and the baseline at 0, a
  // drawing at 0 changed nothing and 7 stays, while a drawing at 5 did change the note and 5 is
  // written. Without a baseline, any difference counts as the drawing's, and a note it lacks
  // counts as deleted. A record missing from the file is appended if the drawing created or
  // changed it: the drawing at 5 against a baseline of 3 brings note 1 back.
  const MergeCase cases[] = {
      {"all three agree", {{L"1"}}, {{L"1"}}, {{{L"1"}}}, {{L"1", NoteStateUnchanged, 0}}, false},
      {"the drawing moved a note",
       {{L"1"}},
       {{L"1", 5}},
       {{{L"1"}}},
       {{L"1", NoteStateModified, 5}},
       true},
      {"another program moved a note the drawing left alone: the file's values stay",
       {{L"1", 7}},
       {{L"1"}},
       {{{L"1"}}},
       {{L"1", NoteStateUnchanged, 7}},
       false},
      {"both moved it: the drawing's change wins",
       {{L"1", 7}},
       {{L"1", 5}},
       {{{L"1"}}},
       {{L"1", NoteStateModified, 5}},
       true},
      {"the drawing dropped a note it held",
       {{L"1"}, {L"2"}},
       {{L"1"}},
       {{{L"1"}, {L"2"}}},
       {{L"1", NoteStateUnchanged, 0}, {L"2", NoteStateDeleted, 0}},
       true,
       false,
       {L"2"}},
      {"the deletion marker of a note the drawing shows again (an erase undone after its save) "
       "becomes the note",
       {{L"2", 0, NoteStateDeleted}},
       {{L"2"}},
       {{}},
       {{L"2", NoteStateModified, 0}},
       true},
      {"another program's note the drawing never held stays",
       {{L"1"}, {L"3", 2}},
       {{L"1"}},
       {{{L"1"}}},
       {{L"1", NoteStateUnchanged, 0}, {L"3", NoteStateUnchanged, 2}},
       false},
      {"a note created in the drawing is added",
       {{L"1"}},
       {{L"1"}, {L"4", 9, NoteStateAdded}},
       {{{L"1"}}},
       {{L"1", NoteStateUnchanged, 0}, {L"4", NoteStateAdded, 9}},
       true},
      {"a note the drawing left alone whose element another program removed stays deleted",
       {{L"2"}},
       {{L"1", 3}, {L"2"}},
       {{{L"1", 3}, {L"2"}}},
       {{L"2", NoteStateUnchanged, 0}},
       false},
      {"a note the drawing changed whose element another program removed is written again",
       {},
       {{L"1", 5}},
       {{{L"1", 3}}},
       {{L"1", NoteStateUnchanged, 5}},
       true},
      {"a note the drawing left alone that another program marked deleted stays a marker",
       {{L"1", 0, NoteStateDeleted}},
       {{L"1"}},
       {{{L"1"}}},
       {{L"1", NoteStateUnchanged, 0}},
       false},
      {"a note the drawing changed that another program marked deleted is written again",
       {{L"1", 0, NoteStateDeleted}},
       {{L"1", 5}},
       {{{L"1"}}},
       {{L"1", NoteStateModified, 5}},
       true},
      {"two-way: what the drawing lacks is deleted",
       {{L"1"}, {L"3"}},
       {{L"1"}},
       std::nullopt,
       {{L"1", NoteStateUnchanged, 0}, {L"3", NoteStateDeleted, 0}},
       true},
      {"two-way: a note that differs takes the drawing's values",
       {{L"1", 7}},
       {{L"1", 5}},
       std::nullopt,
       {{L"1", NoteStateModified, 5}},
       true},
      {"an added element the drawing changed stays added",
       {{L"1", 0, NoteStateAdded}},
       {{L"1", 5}},
       {{}},
       {{L"1", NoteStateAdded, 5}},
       true},
      {"an element already deleted stays deleted",
       {{L"2", 0, NoteStateDeleted}},
       {},
       {{}},
       {{L"2", NoteStateDeleted, 0}},
       true},
      {"an element without a type matches nothing and stays",
       {{L"1", 0, NoteStateUnchanged, 1, NoteTypeNone}},
       {},
       {{}},
       {{L"1", NoteStateUnchanged, 0}},
       false},
      {"a changed note of a higher version in the drawing asks for the upgrade",
       {{L"1"}},
       {{L"1", 5, NoteStateUnchanged, 2}},
       {{{L"1"}}},
       {{L"1", NoteStateModified, 5}},
       true,
       true},
      {"a note of a higher version the drawing did not change asks nothing",
       {{L"1", 0, NoteStateUnchanged, 1}},
       {{L"1", 0, NoteStateUnchanged, 2}},
       {{{L"1", 0, NoteStateUnchanged, 2}}},
       {{L"1", NoteStateUnchanged, 0}},
       false},
  };
  for (const MergeCase& c : cases) {
    // The merge rewrites and extends this list in place, so each case needs its own copy.
    std::vector<NoteRecord> fileRecords = recordsOf(c.file);
    // The empty fallback only gives the variable a value; the null pointer passed below is what
    // selects the two-way merge.
    const std::vector<NoteRecord> baseline = recordsOf(c.baseline.value_or(std::vector<Line>()));
    const MergeOutcome outcome =
        MergeNoteRecords(fileRecords, recordsOf(c.drawing), c.baseline ? &baseline : nullptr);
    // The order is compared too: file records keep their places and added notes follow them.
    std::vector<Merged> merged;
    for (const NoteRecord& record : fileRecords)
      merged.push_back({record.localId, record.state, record.ptstart.x});
    EXPECT_EQ(merged, c.merged) << c.name;
    EXPECT_EQ(outcome.changed, c.changed) << c.name;
    EXPECT_EQ(outcome.upgrade, c.upgrade) << c.name;
    EXPECT_EQ(std::vector<std::wstring>(outcome.droppedIds.begin(), outcome.droppedIds.end()),
              c.dropped)
        << c.name;
  }
}

// The file as a save writes the merged records: a deleted note leaves (these have no numeric
// ID), a note appended by the merge becomes an added element.
std::vector<NoteRecord> writtenFile(const std::vector<NoteRecord>& merged) {
  std::vector<NoteRecord> file;
  for (NoteRecord record : merged) {
    // Matches the writer, which drops a deleted note without a numeric ID and would keep one that
    // has such an ID as a marker.
    if (record.state == NoteStateDeleted)
      continue;
    file.push_back(std::move(record));
  }
  return file;
}

// Another program removed note 1; the drawing, which left it alone, saves twice (a note created
// between them makes the first save write). The drawing's records are the baseline of the second.
TEST(NoteMergeTest, ANoteDeletedElsewhereStaysDeletedAtTheNextSaveToo) {
  const std::vector<NoteRecord> held = recordsOf({{L"1"}, {L"2"}});
  std::vector<NoteRecord> file = recordsOf({{L"2"}});
  const std::vector<NoteRecord> drawing = recordsOf({{L"1"}, {L"2"}, {L"3", 4, NoteStateAdded}});
  // Note 1 is the same in the drawing and in what was held, so its absence from the file is
  // another program's deletion and it is not added. Only note 3 is appended, which makes the file
  // 2 and 3.
  EXPECT_TRUE(MergeNoteRecords(file, drawing, &held).changed);
  file = writtenFile(file);
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[1].localId, L"3");

  // Note 1 must still be in the baseline here. Were the baseline taken from the written file,
  // which lacks it, note 1 would look newly created and come back.
  const MergeOutcome second = MergeNoteRecords(file, drawing, &drawing);
  EXPECT_FALSE(second.changed) << "note 1 is not written as a created note one save later";
  EXPECT_EQ(file.size(), 2u);
}

}  // namespace

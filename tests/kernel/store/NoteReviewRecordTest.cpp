// A note's review in the store: the element's "review" member read and written (one that is not
// well formed kept as it was), and the merge of two saves that both changed one note's thread.
#include <store/record/CompactJson.h>
#include <store/record/RecordChanges.h>
#include <store/record/RecordJson.h>
#include <store/save/NoteMerge.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks how two versions of a note's comment thread become one, first on reviews alone, then
// inside a merge of whole records, and last how a thread passes through JSON. MergeNoteReviews
// gets the file's thread, the drawing's and, if known, the one both started from. MergeNoteRecords
// applies the same rules to the thread separately from the note's geometry. The small builders fix
// whatever the cases do not vary, so a difference in the result comes from status, times or
// comments.
NoteReviewComment comment(const char* id, const char* time, const wchar_t* text = L"") {
  return {id, L"Kim", time, text};
}

// Author and creation time are the same in all reviews built here, which is why a merged one can
// be checked against a single creation time.
NoteReview review(NoteReviewStatus status, const char* modified,
                  std::vector<NoteReviewComment> comments) {
  return {L"Kim", "2027-01-04T09:00:00Z", modified, status, std::move(comments)};
}

const NoteReviewComment kDescription = comment("d", "2027-01-04T09:00:00Z", L"문 폭");
// Reply "a" is dated 10:05 and reply "b" 10:03, so sorting by time gives d, b, a and cannot be
// mistaken for sorting by ID.
const NoteReviewComment kReplyA = comment("a", "2027-01-04T10:05:00Z", L"A");
const NoteReviewComment kReplyB = comment("b", "2027-01-04T10:03:00Z", L"B");

std::vector<std::string> idsOf(const NoteReview& merged) {
  std::vector<std::string> ids;
  for (const NoteReviewComment& c : merged.comments)
    ids.push_back(c.id);
  return ids;
}

struct ReviewMergeCase {
  const char* name;
  std::optional<NoteReview> file;
  std::optional<NoteReview> drawing;
  std::optional<std::vector<std::string>> ids;  // none: no review
  NoteReviewStatus status = NoteReviewStatus::Open;
  std::string modified = {};
  // There are three situations: no outer value means the loaded state is unknown, an outer value
  // holding none means the note was loaded without a review, and otherwise it holds the loaded
  // review.
  std::optional<std::optional<NoteReview>> loaded = {};  // none: not known (a two-way merge)
};

TEST(NoteReviewMergeTest, ASideUnchangedSinceTheLoadGivesWayElseUnionAndTheLaterChange) {
  using enum NoteReviewStatus;
  const NoteReview base = review(Open, "2027-01-04T09:00:00Z", {kDescription});
  // Dated 12:15, later than the drawing's change at 11:00 in the case that uses it, so a merge
  // that looked only at the times would pick the wrong side.
  const NoteReview datedAhead = review(Answered, "2027-01-04T12:15:00Z", {kDescription, kReplyA});
  // Dated an hour before the description. Sorting all comments by time would put it first, but the
  // description has to stay at the head of the thread.
  const NoteReviewComment early = comment("e", "2027-01-04T08:00:00Z", L"early clock");
  // A side equal to the loaded review gives way and the other is taken whole. If both differ from
  // it, comments are joined by ID and the status comes from the side that changed it, or from the
  // later one if both did. For example, loaded Open, file Closed at 10:00 and drawing Open at
  // 10:05 give Closed, since only the file touched the status, yet the modified time is the later
  // 10:05. Without a loaded review the later side sets the status, and a tie goes to the drawing.
  const ReviewMergeCase cases[] = {
      {"neither has one", std::nullopt, std::nullopt, std::nullopt},
      {"only the file's", base, std::nullopt, {{"d"}}, Open, "2027-01-04T09:00:00Z"},
      {"only the drawing's", std::nullopt, base, {{"d"}}, Open, "2027-01-04T09:00:00Z"},
      {"both replied: both replies, in the order of their times",
       review(Answered, "2027-01-04T10:05:00Z", {kDescription, kReplyA}),
       review(Resolved, "2027-01-04T10:03:00Z", {kDescription, kReplyB}),
       {{"d", "b", "a"}},
       Answered,
       "2027-01-04T10:05:00Z"},
      {"the drawing's status change is the later one",
       review(Answered, "2027-01-04T10:05:00Z", {kDescription, kReplyA}),
       review(Closed, "2027-01-04T11:00:00Z", {kDescription}),
       {{"d", "a"}},
       Closed,
       "2027-01-04T11:00:00Z"},
      {"a tie goes to the drawing",
       review(Answered, "2027-01-04T10:05:00Z", {kDescription}),
       review(Resolved, "2027-01-04T10:05:00Z", {kDescription}),
       {{"d"}},
       Resolved,
       "2027-01-04T10:05:00Z"},
      {"one id twice counts once",
       review(Open, "2027-01-04T10:05:00Z", {kDescription, kReplyA}),
       review(Open, "2027-01-04T10:05:00Z", {kDescription, kReplyA}),
       {{"d", "a"}},
       Open,
       "2027-01-04T10:05:00Z"},
      {"a reply dated before the description stays after it",
       base,
       review(Open, "2027-01-04T09:00:00Z", {kDescription, early}),
       {{"d", "e"}},
       Open,
       "2027-01-04T09:00:00Z"},
      // Against the review as loaded.
      {"the file unchanged since the load, dated later: the drawing's change whole",
       datedAhead,
       review(Closed, "2027-01-04T11:00:00Z", {kDescription, kReplyA, kReplyB}),
       {{"d", "a", "b"}},
       Closed,
       "2027-01-04T11:00:00Z",
       datedAhead},
      {"the drawing unchanged since the load: the file's whole",
       review(Resolved, "2027-01-04T08:30:00Z", {kDescription, early}),
       base,
       {{"d", "e"}},
       Resolved,
       "2027-01-04T08:30:00Z",
       base},
      {"both changed, only the file the status: its status and the drawing's reply",
       review(Closed, "2027-01-04T10:00:00Z", {kDescription}),
       review(Open, "2027-01-04T10:05:00Z", {kDescription, kReplyA}),
       {{"d", "a"}},
       Closed,
       "2027-01-04T10:05:00Z",
       base},
      {"both changed, only the drawing the status, dated before the file's reply: its status",
       review(Open, "2027-01-04T12:15:00Z", {kDescription, kReplyA}),
       review(Closed, "2027-01-04T10:00:00Z", {kDescription}),
       {{"d", "a"}},
       Closed,
       "2027-01-04T12:15:00Z",
       base},
      {"both changed the status: the later change's",
       review(Closed, "2027-01-04T10:05:00Z", {kDescription, kReplyA}),
       review(Resolved, "2027-01-04T10:03:00Z", {kDescription, kReplyB}),
       {{"d", "b", "a"}},
       Closed,
       "2027-01-04T10:05:00Z",
       base},
      {"loaded without one, both made one: the two-way merge",
       review(Answered, "2027-01-04T10:05:00Z", {kDescription}),
       review(Resolved, "2027-01-04T10:03:00Z", {kDescription, kReplyB}),
       {{"d", "b"}},
       Answered,
       "2027-01-04T10:05:00Z",
       std::optional<NoteReview>()},
  };
  for (const ReviewMergeCase& c : cases) {
    // The pointer is null only when the loaded state is unknown. A note loaded without a review
    // passes a pointer to an empty optional instead.
    const std::optional<NoteReview> merged =
        MergeNoteReviews(c.file, c.drawing, c.loaded ? &*c.loaded : nullptr);
    ASSERT_EQ(merged.has_value(), c.ids.has_value()) << c.name;
    if (!merged)
      continue;
    EXPECT_EQ(idsOf(*merged), *c.ids) << c.name;
    EXPECT_EQ(merged->status, c.status) << c.name;
    // After a union this is the later of the two times, even if the status came from the other
    // side. A side taken whole brings its own time, which may be earlier than the loaded one, as
    // 08:30 against 09:00.
    EXPECT_EQ(merged->modified, c.modified) << c.name;
    EXPECT_EQ(merged->created, "2027-01-04T09:00:00Z") << c.name;
  }
}

// The fixed ID makes the file, drawing and baseline records match as one note.
NoteRecord lineWith(std::optional<NoteReview> noteReview, double x = 0) {
  NoteRecord record;
  record.noteType = NoteTypeLine;
  record.localId = L"7";
  record.ptstart = {x, 0, 0};
  record.review = std::move(noteReview);
  return record;
}

// Two viewers loaded one note; one saved a reply, the other replies (or moves the note) and saves.
TEST(NoteReviewMergeTest, ASaveKeepsWhatTheOtherSaveWroteIntoTheThread) {
  using enum NoteReviewStatus;
  const NoteReview base = review(Open, "2027-01-04T09:00:00Z", {kDescription});
  const NoteReview savedByA = review(Answered, "2027-01-04T10:05:00Z", {kDescription, kReplyA});
  const std::vector<NoteRecord> baseline{lineWith(base)};

  // The file already holds reply "a" and the status Answered, while the drawing adds reply "b" and
  // leaves the status Open as loaded. Both replies must survive, and Answered stands because only
  // the file changed the status.
  std::vector<NoteRecord> file{lineWith(savedByA)};
  MergeOutcome outcome = MergeNoteRecords(
      file, {lineWith(review(Open, "2027-01-04T10:03:00Z", {kDescription, kReplyB}))}, &baseline);
  EXPECT_TRUE(outcome.changed);
  ASSERT_TRUE(file[0].review);
  EXPECT_EQ(idsOf(*file[0].review), (std::vector<std::string>{"d", "b", "a"}));
  EXPECT_EQ(file[0].review->status, Answered);
  EXPECT_EQ(file[0].state, NoteStateModified);

  // The previous merge changed the list in place, so it is set up again.
  file = {lineWith(savedByA)};
  // The drawing's thread is still the loaded one and only x went from 0 to 5. Copying the
  // drawing's record over the file's as a whole would lose the saved reply, so the thread has to
  // be merged apart from the other values.
  outcome = MergeNoteRecords(file, {lineWith(base, 5)}, &baseline);
  EXPECT_TRUE(outcome.changed) << "the drawing moved the note";
  EXPECT_EQ(file[0].ptstart.x, 5);
  EXPECT_EQ(file[0].review, savedByA) << "the other save's reply and status stay";

  // Now the file is as loaded and the geometry is equal everywhere, so comparing records must
  // include the thread or this reply would not be saved.
  file = {lineWith(base)};
  outcome = MergeNoteRecords(file, {lineWith(savedByA)}, &baseline);
  EXPECT_TRUE(outcome.changed) << "a change of the thread alone is a change of the note";
  EXPECT_EQ(file[0].review, savedByA);
}

// The result is dereferenced without a check, so the text passed in must be valid JSON.
Json::Value parsed(const char* text) { return *ParseJson(text); }

TEST(NoteReviewRecordTest, TheReviewMemberIsReadAndWrittenAndABrokenOneIsKeptAsItWas) {
  const NoteReview thread =
      review(NoteReviewStatus::Resolved, "2027-01-04T10:05:00Z", {kDescription, kReplyA});
  Json::Value element = parsed(R"({"noteType":"QXNoteLine","localId":"7"})");
  NoteElementRead read = RecordFromJson(element, L"/tmp");
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->review, std::nullopt) << "an element without one has none";

  read.record->review = thread;
  RecordToJson(element, *read.record);
  // The status is stored as a lower-case word, not as the number of the enumerator.
  EXPECT_EQ(element["review"]["status"].asString(), "resolved");
  EXPECT_EQ(RecordFromJson(element, L"/tmp").record->review, thread);

  // The status "pending" is not one the reader accepts, and "other" is a member it does not know.
  // Both must come through a save unchanged.
  const char* brokenReview = R"({"status":"pending","other":[1,2]})";
  Json::Value broken = parsed(R"({"noteType":"QXNoteLine","localId":"7"})");
  broken["review"] = parsed(brokenReview);
  read = RecordFromJson(broken, L"/tmp");
  // A malformed review does not make the element unreadable: the note still loads, only without a
  // review.
  ASSERT_TRUE(read.readable && read.record);
  EXPECT_EQ(read.record->review, std::nullopt);
  // Moving the note gives the rewrite a real change to store, as in a save after an edit.
  read.record->ptstart = {3, 0, 0};
  Json::Value rewritten = broken;
  RecordToJson(rewritten, *read.record);
  // Having no review in the record must not be written as a removal, or saving a moved line would
  // erase the stored thread.
  EXPECT_EQ(rewritten["review"], parsed(brokenReview)) << "kept in its element";
  // This element starts out empty, so the text can only come from the record. The record therefore
  // carries the raw member along while its review reads as none, and code that builds a record
  // anew instead of copying it would lose that.
  Json::Value fresh;
  RecordToJson(fresh, *read.record);
  EXPECT_EQ(fresh["review"], parsed(brokenReview)) << "carried into a new element";
}

}  // namespace

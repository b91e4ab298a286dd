// A note's review data: the status words, its JSON form with what it refuses, and its place in
// the note's extension data.
#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteRect.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sample reviews are sent through status words, JSON and a note's extension data, and must come
// back equal. Input that can't be read in full has to give no review at all instead of a partly
// filled one. The sample holds non-ASCII text and two comments with distinct ids, which the JSON
// test relies on when it makes the ids collide.
NoteReview sampleReview() {
  return NoteReview{L"김 검토",
                    "2027-01-04T10:00:00Z",
                    "2027-01-05T08:30:00Z",
                    NoteReviewStatus::Answered,
                    {{"1", L"김 검토", "2027-01-04T10:00:00Z", L"문 폭 확인"},
                     {"2", L"Lee", "2027-01-05T08:30:00Z", L"900 mm, fixed"}}};
}

TEST(NoteReviewTest, StatusWordsGoBothWaysInAnyCase) {
  for (NoteReviewStatus status : {NoteReviewStatus::Open, NoteReviewStatus::Answered,
                                  NoteReviewStatus::Resolved, NoteReviewStatus::Closed})
    EXPECT_EQ(noteReviewStatusFromWord(noteReviewStatusWord(status)), status);
  EXPECT_STREQ(noteReviewStatusWord(NoteReviewStatus::Resolved), "resolved");
  EXPECT_EQ(noteReviewStatusFromWord("ClOsEd"), NoteReviewStatus::Closed);
  // Only letter case is forgiven: a longer word, a trailing space and the empty string all give no
  // status.
  for (const char* word : {"", "opened", "open ", "done"})
    EXPECT_EQ(noteReviewStatusFromWord(word), std::nullopt) << word;
}

TEST(NoteReviewTest, JsonFormReadsBackAndBrokenFormsReadAsNone) {
  const Json::Value json = noteReviewJson(sampleReview());
  EXPECT_EQ(json["status"].asString(), "answered");
  EXPECT_EQ(json["comments"][1]["text"].asString(), "900 mm, fixed");
  EXPECT_EQ(noteReviewFromJson(json), sampleReview());

  // Each row spoils one thing in a valid form, so a refusal can be traced to that change.
  // Json::objectValue makes "comments" an empty object, which must not pass for an empty list.
  const std::vector<std::pair<const char*, std::function<void(Json::Value&)>>> breaks{
      {"not an object", [](Json::Value& j) { j = Json::Value("open"); }},
      {"no author", [](Json::Value& j) { j.removeMember("author"); }},
      {"modified a number", [](Json::Value& j) { j["modified"] = 5; }},
      {"unknown status", [](Json::Value& j) { j["status"] = "pending"; }},
      {"comments not an array", [](Json::Value& j) { j["comments"] = Json::objectValue; }},
      {"a comment without text", [](Json::Value& j) { j["comments"][0].removeMember("text"); }},
      {"two comments with one id", [](Json::Value& j) { j["comments"][1]["id"] = "1"; }},
  };
  for (const auto& [what, breakIt] : breaks) {
    // A fresh copy for each row keeps one break from hiding the next.
    Json::Value broken = json;
    breakIt(broken);
    EXPECT_EQ(noteReviewFromJson(broken), std::nullopt) << what;
  }
}

TEST(NoteReviewTest, NoteKeepsItsReviewInItsExtensionData) {
  QXNoteRect note;
  // A note that was never given a review reads as none, the same answer as for unreadable data
  // below.
  EXPECT_EQ(noteReview(note), std::nullopt);
  setNoteReview(note, sampleReview());
  EXPECT_EQ(noteReview(note), sampleReview());
  // The clone must carry the extension data along, since nothing sets a review on it.
  std::unique_ptr<QXNoteRect> copy(QXNoteRect::cast(note.clone()));
  EXPECT_EQ(noteReview(*copy), sampleReview());

  // Storing the cut-off JSON succeeds because the text is not checked at that point; it is the
  // reading that refuses it.
  ASSERT_EQ(note.setXData(kNoteReviewApplication, "{\"author\":"), Bvad::eOk);
  EXPECT_EQ(noteReview(note), std::nullopt) << "not well-formed";
}

}  // namespace

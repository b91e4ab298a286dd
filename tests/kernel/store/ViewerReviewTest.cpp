// Review data through the real viewer: new notes get theirs, QXNSTATUS, QXNREPLY and QXNLIST
// with their undo, the data file's "review" members (none, well formed, broken and kept), and
// two viewers changing one note at once, also when its review is dated after their clocks.
#include "ViewerStoreTest.h"

#include <store/record/CompactJson.h>

#include <bvad/BvHostSettings.h>

#include <cstdlib>
#include <fstream>

namespace {

class ViewerReviewTest : public ViewerStoreTest {
protected:
  void SetUp() override {
    ViewerStoreTest::SetUp();
    BvHostSettings::instance().setValue("Review/Author", "Kim 검토");
    reviewTime("2027-01-04T10:00:00Z");
  }
  void TearDown() override {
    unsetenv("QXN_REVIEW_TIME");
    ViewerStoreTest::TearDown();
  }
  // The clock of the viewers started from now on.
  static void reviewTime(const char* time) { setenv("QXN_REVIEW_TIME", time, 1); }

  // A settings file of its own in which the reviewer is author.
  std::string settingsOf(const std::string& author) const {
    const std::string path = folder_.path() + author + ".ini";
    std::ofstream(path) << "[Review]\nAuthor=" << author << "\n";
    return path;
  }
};

std::string line(const std::string& id, const std::string& review = "") {
  return R"({"noteType":"QXNoteLine","localId":")" + id + R"(",)" +
         (review.empty() ? "" : R"("review":)" + review + ",") +
         R"("content":{"layoutname":"Model","linetype":"Continuous","ptend":"9,0,0"}})";
}

const std::string kBrokenReview = R"({"status":"pending","comments":7})";

// The comment texts of an element's review, joined by "|".
std::string threadOf(const Json::Value& element) {
  std::string texts;
  for (const Json::Value& comment : element["review"]["comments"])
    texts += (texts.empty() ? "" : "|") + comment["author"].asString() + ":" +
             comment["text"].asString();
  return texts;
}

TEST_F(ViewerReviewTest, CommandsChangeTheReviewAsOneUndoGroupAndTheFileKeepsIt) {
  writeDataFile("[" + line("1") + "," + line("2", kBrokenReview) + "]");
  const std::string output =
      runViewer("@open " + drawingPath() +
                "\nQXNWZ\n1,1\n@dialog ok 문 폭 확인\n@esc\n"  // a text note: note 3
                "QXNLIST\n\n"
                "QXNSTATUS\n@select last\n\npending\nResolved\n"
                "QXNREPLY\n@select last\n\n900 mm, fixed\n"
                "QXNREPLY\n@select last\n\n두 번째\nU\n"
                "QXNLIST\nstatus=RESOLVED kind=text\n"
                "QXNLIST\nauthor=\"kim 검토\" layout=model\n"
                "QXNLIST\ncolour=red\nQXNLIST\nstatus=pending\nQXNLIST\nauthor=\"Kim\n"
                "AI_SELALL\nQXNSTATUS\nclosed\n"
                "QXNREPLY\n@select last\n\n   \n@save\n");

  const char* expected[] = {
      // Elements without a review list as open with nothing else; the new note has its text.
      "\nID | 종류 | 배치 | 작성자 | 작성 시각 | 상태 | 의견 수 | 첫 의견"
      "\n1 | line | Model |  |  | open | 0 | "
      "\n2 | line | Model |  |  | open | 0 | "
      "\n3 | text | Model | Kim 검토 | 2027-01-04T10:00:00Z | open | 1 | 문 폭 확인"
      "\n주석 3개",
      "\n상태는 Open, Answered, Resolved, Closed 중 하나입니다.",
      "\n주석 1개의 상태를 resolved(으)로 바꾸었습니다.",
      "\n주석 3에 답글을 달았습니다 (의견 2개).",
      "\n주석 3에 답글을 달았습니다 (의견 3개).",
      // The second reply is undone: two comments left.
      "\nID | 종류 | 배치 | 작성자 | 작성 시각 | 상태 | 의견 수 | 첫 의견"
      "\n3 | text | Model | Kim 검토 | 2027-01-04T10:00:00Z | resolved | 2 | 문 폭 확인"
      "\n주석 1개",
      "\n필터를 읽을 수 없습니다: colour=red (키는 status, author, kind, layout입니다)",
      "\n필터를 읽을 수 없습니다: status=pending",
      "\n필터를 읽을 수 없습니다: author=\"Kim",
      // The broken review stays as it is: two of the three notes change.
      "\n주석 2의 검토 정보를 읽을 수 없어 그대로 둡니다.\n주석 2개의 상태를 closed(으)로 "
      "바꾸었습니다.",
      "\n빈 답글은 달지 않습니다.",
  };
  std::size_t from = 0;
  for (const char* part : expected) {
    const std::size_t found = output.find(part, from);
    ASSERT_NE(found, std::string::npos) << part << "\n" << output;
    from = found + 1;
  }

  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 3u) << output;
  EXPECT_EQ(document[1u]["review"], *ParseJson(kBrokenReview)) << "kept as it was";
  const Json::Value& oldNote = document[0u]["review"];
  EXPECT_EQ(oldNote["status"].asString(), "closed") << "a note without one gets one when changed";
  EXPECT_EQ(oldNote["author"].asString(), "Kim 검토");
  EXPECT_EQ(threadOf(document[0u]), "Kim 검토:") << "its description, empty for a line";
  const Json::Value& newNote = document[2u]["review"];
  EXPECT_EQ(newNote["created"].asString(), "2027-01-04T10:00:00Z");
  EXPECT_EQ(newNote["modified"].asString(), "2027-01-04T10:00:00Z");
  EXPECT_EQ(newNote["status"].asString(), "closed");
  EXPECT_EQ(threadOf(document[2u]), "Kim 검토:문 폭 확인|Kim 검토:900 mm, fixed");
}

// Objects picked with no note among them, from the pick-first set or at the prompt: the command
// says so as it ends. Nothing picked at all ends it without a word.
TEST_F(ViewerReviewTest, APickWithoutNotesSaysSo) {
  writeDataFile("[" + line("1") + "]");
  const std::string output = runViewer("@open " + drawingPath() +
                                       "\nLINE\n20,20\n30,30\n\n"
                                       "@select last\nQXNSTATUS\n"
                                       "@select last\nQXNREPLY\n"
                                       "QXNSTATUS\n@select last\n\n"
                                       "QXNREPLY\n@select last\n\n"
                                       "QXNSTATUS\n\nQXNREPLY\n\n");
  const std::string noNote = "\n선택한 객체 중 주석이 없습니다.";
  std::size_t count = 0;
  for (std::size_t at = output.find(noNote); at != std::string::npos;
       at = output.find(noNote, at + 1))
    ++count;
  EXPECT_EQ(count, 4u) << output;
}

// Two viewers have one note open; each replies and saves, the later save merging the earlier's.
TEST_F(ViewerReviewTest, TwoViewersReplyingToOneNoteAtOnceKeepBothReplies) {
  const std::string thread =
      R"({"author":"Kim","created":"2027-01-04T09:00:00Z","modified":"2027-01-04T09:00:00Z",)"
      R"("status":"open","comments":[{"id":"d","author":"Kim","time":"2027-01-04T09:00:00Z",)"
      R"("text":"문 폭"}]})";
  writeDataFile("[" + line("1", thread) + "]");
  reviewTime("2027-01-04T10:05:00Z");
  ViewerSession first(settingsOf("Lee"), folder_.path());
  reviewTime("2027-01-04T10:03:00Z");
  ViewerSession second(settingsOf("Park"), folder_.path());
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@open " + drawingPath() + "\n@notes save");
    ASSERT_TRUE(viewer->waitFor("notes save:"));
  }
  first.send("AI_SELALL\nQXNSTATUS\nanswered\nQXNREPLY\n@select last\n\nA\n@save\n@notes save");
  ASSERT_TRUE(first.waitFor("notes save:"));
  second.send("QXNREPLY\n@select last\n\nB\n@save\n@notes save");
  ASSERT_TRUE(second.waitFor("notes save:"));
  first.send("@save\n@notes save");
  ASSERT_TRUE(first.waitFor("notes save:"));
  const std::string printed = first.finish() + second.finish();

  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 1u) << printed;
  EXPECT_EQ(threadOf(document[0u]), "Kim:문 폭|Park:B|Lee:A") << printed;
  EXPECT_EQ(document[0u]["review"]["status"].asString(), "answered") << "the later change";
  EXPECT_EQ(document[0u]["review"]["modified"].asString(), "2027-01-04T10:05:00Z");
}

// A drawn note's thread starts with its empty description: a reply stays a reply.
TEST_F(ViewerReviewTest, AReplyToADrawnNoteFollowsItsEmptyDescription) {
  const std::string output =
      runViewer("@open " + drawingPath() +
                "\nQXNJX\n0,0\n@click 100,50\n@esc\n@select last\n"
                "QXNREPLY\nPlease move this 200 mm left\nQXNLIST\n\n@save\n");
  EXPECT_NE(output.find("\n주석 1에 답글을 달았습니다 (의견 2개)."), std::string::npos) << output;
  EXPECT_NE(
      output.find("\n1 | rectangle | Model | Kim 검토 | 2027-01-04T10:00:00Z | open | 2 | \n"),
      std::string::npos)
      << output;
  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 1u) << output;
  EXPECT_EQ(threadOf(document[0u]), "Kim 검토:|Kim 검토:Please move this 200 mm left");
  EXPECT_EQ(document[0u]["review"]["comments"][0u]["time"].asString(), "2027-01-04T10:00:00Z");
}

// The note's review was last changed at 12:15 by a clock ahead of both viewers'. Each viewer
// changes it and saves, the first over a file unchanged since it loaded, the second over the
// first's save: the first's status and the second's reply both stay.
TEST_F(ViewerReviewTest, ChangesOverAReviewDatedAheadOfTheClockAreKept) {
  const std::string thread =
      R"({"author":"Kim","created":"2027-01-04T12:00:00Z","modified":"2027-01-04T12:15:00Z",)"
      R"("status":"answered","comments":[{"id":"d","author":"Kim","time":"2027-01-04T12:00:00Z",)"
      R"("text":"문 폭"},{"id":"r","author":"Reader","time":"2027-01-04T12:15:00Z","text":"OK"}]})";
  writeDataFile("[" + line("1", thread) + "]");
  reviewTime("2027-01-04T11:20:00Z");
  ViewerSession first(settingsOf("Lee"), folder_.path());
  reviewTime("2027-01-04T11:21:00Z");
  ViewerSession second(settingsOf("Park"), folder_.path());
  for (ViewerSession* viewer : {&first, &second}) {
    viewer->send("@open " + drawingPath() + "\n@notes save");
    ASSERT_TRUE(viewer->waitFor("notes save:"));
  }
  first.send("AI_SELALL\nQXNSTATUS\nclosed\n@save\n@notes save");
  ASSERT_TRUE(first.waitFor("notes save:"));
  second.send("AI_SELALL\nQXNREPLY\nB\n@save\n@notes save");
  ASSERT_TRUE(second.waitFor("notes save:"));
  const std::string printed = first.finish() + second.finish();

  const Json::Value document = dataDocument();
  ASSERT_EQ(document.size(), 1u) << printed;
  const Json::Value& saved = document[0u]["review"];
  EXPECT_EQ(saved["status"].asString(), "closed") << printed;
  EXPECT_EQ(threadOf(document[0u]), "Kim:문 폭|Reader:OK|Park:B") << printed;
  // A change is never dated before the change it follows.
  EXPECT_EQ(saved["modified"].asString(), "2027-01-04T12:15:00Z");
  EXPECT_EQ(saved["comments"][2u]["time"].asString(), "2027-01-04T12:15:00Z");
  const std::string reopened = runViewer("@open " + drawingPath() + "\nQXNLIST\n\n");
  EXPECT_NE(reopened.find("\n1 | line | Model | Kim | 2027-01-04T12:00:00Z | closed | 3 | 문 폭"),
            std::string::npos)
      << reopened;
}

}  // namespace

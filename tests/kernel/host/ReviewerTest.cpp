// The reviewer and the review clock: the setting before the system's names, a fixed clock only
// in the ISO 8601 form, and comment ids that do not repeat.
#include <host/Reviewer.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>

#include <TemporaryFolder.h>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

namespace {

// Checks where the review author's name comes from, when the review clock can be fixed, and what
// new comment ids look like. Each test gets an empty settings folder.
class ReviewerTest : public ::testing::Test {
protected:
  void SetUp() override {
    BvHostSettings::instance().useFile(bvToUtf8(folder.file("settings.ini")));
  }
  // An environment variable outlives the test that set it, so it is removed for the tests that
  // follow.
  void TearDown() override { unsetenv("QXN_REVIEW_TIME"); }
  TemporaryFolder folder;
};

TEST_F(ReviewerTest, TheSettingNamesTheAuthorElseTheAccountsFullNameElseItsLogin) {
  BvHostSettings::instance().setValue("Review/Author", "  김 검토 ");
  EXPECT_EQ(ReviewAuthor(), L"김 검토");

  // A value of blanks counts as no setting, so the account's name is used.
  BvHostSettings::instance().setValue("Review/Author", " ");
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  // The full name is the part before the first comma: "Kim,Room 1" gives "Kim". Without a comma
  // the whole field is used.
  std::string expected =
      std::string(account->pw_gecos).substr(0, std::string(account->pw_gecos).find(','));
  if (expected.empty())
    expected = account->pw_name;
  EXPECT_EQ(ReviewAuthor(), bvFromUtf8(expected));
}

TEST_F(ReviewerTest, TheClockIsFixedOnlyByATimeOfTheIsoForm) {
  setenv("QXN_REVIEW_TIME", "2027-01-04T10:00:00Z", 1);
  EXPECT_EQ(ReviewTimeNow(), "2027-01-04T10:00:00Z");
  // Near misses count as wrong too: a space for the T, or an offset for the Z. Each must give a
  // well-formed time that differs from the text set.
  for (const char* wrong : {"2027-01-04 10:00:00", "2027-01-04T10:00:00+09:00", "yesterday", ""}) {
    setenv("QXN_REVIEW_TIME", wrong, 1);
    const std::string now = ReviewTimeNow();
    EXPECT_TRUE(IsReviewTime(now)) << now;
    EXPECT_NE(now, wrong);
  }
}

TEST_F(ReviewerTest, CommentIdsAreSixteenHexDigitsAndDoNotRepeat) {
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = NewReviewCommentId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);
}

}  // namespace

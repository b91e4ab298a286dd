// The filter of QXNLIST: what its words select, and every word it refuses.
#include "NoteListFilter.h"

#include <gtest/gtest.h>

namespace {

// Makes a row that has review data; a row without any is built directly with std::nullopt.
NoteListRow row(NoteType type, const wchar_t* layout, const wchar_t* author,
                NoteReviewStatus status) {
  NoteReview review;
  review.author = author;
  review.status = status;
  return {L"1", type, layout, review};
}

TEST(NoteListFilterTest, WordsSelectByEachKeyInAnyCase) {
  using enum NoteReviewStatus;
  // The two rows differ in type, layout and review, so a word on one of these keys can select one
  // and not the other.
  const NoteListRow cloud = row(NoteTypeCloudLine, L"Layout1", L"Kim Min", Resolved);
  const NoteListRow unreviewed{L"2", NoteTypeLine, L"Model", std::nullopt};
  struct Case {
    const wchar_t* text;
    bool cloud;
    bool unreviewed;
  };
  // Values are compared whole: "author=Kim" does not find "Kim Min", which needs quotes because of
  // its space. Extra spaces around words are skipped, and an empty text selects both rows.
  const Case cases[] = {
      {L"", true, true},
      {L"STATUS=resolved", true, false},
      {L"status=open", false, true},  // a note without review data counts as open
      {L"Kind=Cloud layout=layout1", true, false},
      {L"kind=line", false, true},
      {L"author=\"kim min\"", true, false},
      {L"  author=\"Kim Min\"   kind=cloud  ", true, false},
      {L"author=Kim", false, false},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseNoteListFilter(c.text);
    // Checked first, as std::get throws when the variant holds the refused word instead.
    ASSERT_TRUE(std::holds_alternative<NoteListFilter>(parsed)) << c.text;
    const NoteListFilter& filter = std::get<NoteListFilter>(parsed);
    EXPECT_EQ(filter.matches(cloud), c.cloud) << c.text;
    EXPECT_EQ(filter.matches(unreviewed), c.unreviewed) << c.text;
  }
}

TEST(NoteListFilterTest, TheWordThatCannotBeReadIsNamed) {
  // Each pair is the text and the word to be reported. Good words before it are not named:
  // "kind=text layout" gives "layout". A quote left open takes the rest of the text, space
  // included.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"colour=red", L"colour=red"},
      {L"status=open status=closed", L"status=closed"},
      {L"status=done", L"status=done"},
      {L"kind=square", L"kind=square"},
      {L"open", L"open"},
      {L"=open", L"=open"},
      {L"author=", L"author="},
      {L"author=\"Kim Min", L"author=\"Kim Min"},
      {L"kind=text layout", L"layout"},
  };
  for (const auto& [text, word] : cases) {
    const auto parsed = ParseNoteListFilter(text);
    ASSERT_TRUE(std::holds_alternative<BadFilterWord>(parsed)) << text;
    EXPECT_EQ(std::get<BadFilterWord>(parsed).word, word) << text;
  }
}

}  // namespace

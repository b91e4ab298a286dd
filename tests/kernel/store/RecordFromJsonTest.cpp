// Reading note objects of the data file into records.
#include <store/NoteStore.h>
#include <store/record/RecordJson.h>

#include <json/reader.h>

#include <gtest/gtest.h>

namespace {

const BvString kNoteFolder = L"/work/notes/";

// EXPECT is used because gtest's ASSERT macros need a function returning void. After a parse error
// the test is marked as failed but goes on with whatever the reader left in value.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(Json::Reader().parse(text, value, false)) << text;
  return value;
}

class RecordFromJsonTest : public ::testing::Test {
protected:
  // The record read from text; fails the test when the element is malformed.
  static NoteElementRead readElement(const std::string& text) {
    NoteElementRead element = RecordFromJson(parse(text), kNoteFolder);
    EXPECT_TRUE(element.readable) << text;
    return element;
  }
  // An empty result means a well-formed element that gives no record, for example one of an
  // unknown type. A malformed element has already failed the test in readElement, so the two cases
  // cannot be mixed up.
  static std::optional<NoteRecord> read(const std::string& text) {
    return std::move(readElement(text).record);
  }
  static bool isMalformed(const std::string& text) {
    return !RecordFromJson(parse(text), kNoteFolder).readable;
  }
};

TEST_F(RecordFromJsonTest, LineWithDefaults) {
  const NoteElementRead element = readElement(R"({"noteType":"QXNoteLine","localId":"12",
      "content":{"ptstart":"1,2,3","ptend":"4,5","spacename":"70","layoutname":"Model"}})");
  // The reference points into element, which is kept whole because highestId is checked as well.
  const std::optional<NoteRecord>& record = element.record;
  ASSERT_TRUE(record);
  EXPECT_EQ(record->noteType, NoteTypeLine);
  EXPECT_EQ(record->localId, L"12");
  EXPECT_EQ(record->ptstart, BvGePoint3d(1, 2, 3));
  EXPECT_EQ(record->ptend, BvGePoint3d(4, 5, 0));
  EXPECT_EQ(record->spacename, L"70");
  EXPECT_EQ(record->layoutname, L"Model");
  // From here down to arrowsize the text holds none of these members, so the values are the
  // record's defaults.
  EXPECT_EQ(record->style.lineWeight, 4.0);
  EXPECT_EQ(record->textsize, 3.5);
  EXPECT_EQ(record->state, NoteStateUnchanged);
  EXPECT_EQ(record->noteVersion, 1);
  EXPECT_EQ(record->arrowsize, 22.5);
  EXPECT_EQ(element.highestId, 12);
}

// highestId is the number the element contributes to the store's highest note ID, 0 when it
// contributes none.
struct IdentityCase {
  const char* element;
  const wchar_t* id;
  int highestId;
};

// A numeric id of 1 or more becomes the record's localId as text; otherwise the localId member is
// taken as it stands, blanks included. The number counted for the highest ID is read from the
// front of that text, so "31abc" counts as 31 while "note" and "  -4" count as 0. 2147483646 is
// the largest that counts, since the ID after it still fits an int. Larger ones keep their full
// text in the record but count as 0.
TEST(RecordIdentityTest, NumericIdOfOneOrMoreElseLocalId) {
  const IdentityCase cases[] = {
      {R"({"id":1044,"localId":"9"})", L"1044", 1044},
      {R"({"id":0,"localId":"9"})", L"9", 9},
      {R"({"id":-5,"localId":"9"})", L"9", 9},
      {R"({"id":null,"localId":"31abc"})", L"31abc", 31},
      {R"({"localId":"  -4"})", L"  -4", 0},
      {R"({"localId":"note"})", L"note", 0},
      {R"({"id":2000000})", L"2000000", 2000000},
      {R"({"id":2147483646})", L"2147483646", 2147483646},
      {R"({"id":2147483647})", L"2147483647", 0},
      {R"({"id":3000000000,"localId":"9"})", L"3000000000", 0},
      {R"({"id":18446744073709551615})", L"18446744073709551615", 0},
      {R"({"id":-3000000000,"localId":"9"})", L"9", 9},
      {R"({"localId":"2147483647"})", L"2147483647", 0},
      {R"({"localId":"99999999999"})", L"99999999999", 0},
      {R"({})", L"", 0},
  };
  for (const IdentityCase& c : cases) {
    const NoteElementRead element = RecordFromJson(parse(c.element), kNoteFolder);
    ASSERT_TRUE(element.readable) << c.element;
    ASSERT_TRUE(element.record) << c.element;
    EXPECT_EQ(element.record->localId, c.id) << c.element;
    EXPECT_EQ(element.highestId, c.highestId) << c.element;
  }
}

// The store keeps the larger of its own value and the one passed in: after 40, the 7 of the second
// element changes nothing. Elements can therefore be read in any order.
TEST(RecordIdentityTest, HighestIdIsNeverLowered) {
  NoteStore store;
  for (const char* element : {R"({"localId":"40"})", R"({"id":7})"})
    store.RaiseHighestNoteId(RecordFromJson(parse(element), kNoteFolder).highestId);
  EXPECT_EQ(store.HighestNoteId(), 40);
}

TEST_F(RecordFromJsonTest, UnknownTypeNamesAreSkippedAndAMissingTypeIsRead) {
  // An empty noteType is an unknown name, not a missing one, so it gives no record. The element is
  // still readable, or the helper would fail the test.
  EXPECT_FALSE(read(R"({"noteType":"qxnoteline","localId":"1"})"));
  EXPECT_FALSE(read(R"({"noteType":"","localId":"1"})"));
  // Without a noteType there is no telling which points or texts belong to the note, so the style
  // members are read and ptstart and text keep their defaults.
  const auto untyped = read(R"({"localId":"3","content":{"linetype":"DASHED","lineweight":2,
      "linecolor":5,"ptstart":"1,1,1","text":"x"}})");
  ASSERT_TRUE(untyped);
  EXPECT_EQ(untyped->noteType, NoteTypeNone);
  EXPECT_EQ(untyped->style.linetype, L"DASHED");
  EXPECT_EQ(untyped->style.lineWeight, 2.0);
  EXPECT_EQ(untyped->style.color, 5);
  EXPECT_EQ(untyped->ptstart, BvGePoint3d()) << "a point of another type is not read";
  EXPECT_EQ(untyped->text, L"");
}

// A null member counts as absent instead of malformed, even where a number or an object is
// expected, and an empty point text gives the origin. A content that is null as a whole leaves the
// default style, here the line weight of 4.
TEST_F(RecordFromJsonTest, AbsentNullAndEmptyMembersKeepDefaults) {
  const auto record = read(R"({"noteType":"QXNoteText","userId":null,"state":null,
      "content":{"textsize":null,"text":null,"textposition":"","rotation":null,"linecolor":null}})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->textsize, 3.5);
  EXPECT_EQ(record->textposition, BvGePoint3d());
  EXPECT_EQ(record->userId, 0);
  const auto noContent = read(R"({"noteType":"QXNoteRect","content":null})");
  ASSERT_TRUE(noContent);
  EXPECT_EQ(noContent->style.lineWeight, 4.0);
}

TEST_F(RecordFromJsonTest, TextAndLeaderMembers) {
  const auto text = read(R"({"noteType":"QXNoteLeader","userId":9007199254740993,"state":2,
      "noteVersion":3,"content":{"text":"주석\nline","textcolor":65535,"textsize":2.5,
      "textposition":"10,20,0","ptstart":"1,1","ptend":"2,2","rotation":1.5,
      "hatchcolor":7,"drawbackground":1}})");
  ASSERT_TRUE(text);
  // This is 2^53 + 1, which a double cannot hold; read through one, the ID would come back as
  // 9007199254740992.
  EXPECT_EQ(text->userId, 9007199254740993LL);
  EXPECT_EQ(text->state, NoteStateModified);
  EXPECT_EQ(text->noteVersion, 3);
  EXPECT_EQ(text->text, L"주석\nline");
  EXPECT_EQ(text->style.textColor, 65535);
  EXPECT_EQ(text->textposition, BvGePoint3d(10, 20, 0));
  EXPECT_EQ(text->ptstart, BvGePoint3d(1, 1, 0));
  EXPECT_EQ(text->rotation, 0.0) << "a leader has no rotation in the file";
  // The file's hatchcolor is the record's backgroundColor.
  EXPECT_EQ(text->style.backgroundColor, 7);
  EXPECT_EQ(text->style.drawBackground, 1);
}

TEST_F(RecordFromJsonTest, FreehandPointList) {
  const auto record = read(R"({"noteType":"QXNoteCloudLine","content":{"closed":1,
      "ptlist":["0,0,0","",null,"1,2,0","5"]}})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->closed, 1);
  // The empty and the null entry are dropped, while "5" still counts as a point, so five entries
  // leave three.
  ASSERT_EQ(record->ptlist.length(), 3);
  EXPECT_EQ(record->ptlist[1], BvGePoint3d(1, 2, 0));
  EXPECT_EQ(record->ptlist[2], BvGePoint3d()) << "a text without a comma is the origin";
}

// stored is a BvString and not a pointer because one case holds a zero character, at which a plain
// literal would end.
struct VoiceCase {
  const char* path;  // as the JSON text holds it
  const wchar_t* localPath;
  BvString stored;
};

// Only the last extension is replaced, so "a.b.mp3" becomes "a.b.wav", and a name without a dot
// stays as it is. The local path is left empty for a name that is empty, "." or "..", or holds a
// slash, a backslash or a zero character. Dots inside a name do no harm: "site..v2.amr" gets its
// local path. The note is read in either case and keeps the path as stored.
TEST_F(RecordFromJsonTest, VoicePathsGetTheWavExtension) {
  const VoiceCase cases[] = {
      {"rec.amr", L"/work/notes/rec.wav", L"rec.amr"},
      {"a.b.mp3", L"/work/notes/a.b.wav", L"a.b.mp3"},
      {"noext", L"/work/notes/noext", L"noext"},
      {"site..v2.amr", L"/work/notes/site..v2.wav", L"site..v2.amr"},
      {"..amr", L"/work/notes/..wav", L"..amr"},
      {"../up.amr", L"", L"../up.amr"},
      {"..", L"", L".."},
      {".", L"", L"."},
      {"a\\u0000b.amr", L"", BvString(L"a\0b.amr", 7)},
      {"/etc/x.amr", L"", L"/etc/x.amr"},
      {"sub/x.amr", L"", L"sub/x.amr"},
      {"sub\\\\x.amr", L"", L"sub\\x.amr"},
      {"", L"", L""},
  };
  for (const VoiceCase& c : cases) {
    const auto record =
        read(std::string(R"({"noteType":"QXNoteVoice","content":{"linecolor":3,
        "position":"5,6,0","content":[{"second":12.9,"path":")") +
             c.path + R"(","fileKey":"k1","comment":"c"},{"path":"x","fileKey":"k2"}]}})");
    ASSERT_TRUE(record) << c.path;
    // The second entry also has a key, but a voice note takes one file only.
    ASSERT_EQ(record->media().localPaths.length(), 1);
    EXPECT_EQ(record->media().localPaths[0], c.localPath) << c.path;
    EXPECT_EQ(record->media().paths[0], c.stored) << "the stored path is kept";
    EXPECT_EQ(record->media().fileKeys[0], L"k1");
    EXPECT_EQ(record->media().seconds[0], 12.9);
    // The entry's comment is not read for a voice note.
    EXPECT_TRUE(record->media().comments.isEmpty());
    // A voice note's linecolor goes into backgroundColor, so color stays 0, and its position
    // becomes ptstart. drawBackground is 1 although the text has no such member.
    EXPECT_EQ(record->style.backgroundColor, 3);
    EXPECT_EQ(record->style.color, 0);
    EXPECT_EQ(record->style.drawBackground, 1);
    EXPECT_EQ(record->ptstart, BvGePoint3d(5, 6, 0));
  }
  // A voice note without a keyed file gives no record, whether the key, the entries or the whole
  // content is missing. The element is still readable.
  EXPECT_FALSE(read(R"({"noteType":"QXNoteVoice","content":{"content":[{"path":"a.amr"}]}})"));
  EXPECT_FALSE(read(R"({"noteType":"QXNoteVoice","content":{"content":[]}})"));
  EXPECT_FALSE(read(R"({"noteType":"QXNoteVoice"})"));
}

TEST_F(RecordFromJsonTest, PictureKeepsOnlyFilesWithKeys) {
  // An empty fileKey counts as none, and a picture left without files gives no record.
  EXPECT_FALSE(read(R"({"noteType":"QXNotePicture","content":{"content":[{"path":"a.png"},
      {"path":"b.png","fileKey":""}]}})"));
  EXPECT_FALSE(read(R"({"noteType":"QXNotePicture","content":{"content":[]}})"));
  const auto record = read(R"({"noteType":"QXNotePicture","content":{"content":[
      {"path":"a.png","comment":"first"},{"path":"b.png","comment":"둘","fileKey":"kb"},
      {"path":"../c.png","fileKey":"kc"}]}})");
  ASSERT_TRUE(record);
  // a.png has no key and is dropped, which makes b.png index 0. The entry for ../c.png has a key
  // and stays, with an empty local path, so the same index fits each of the arrays checked here.
  ASSERT_EQ(record->media().fileKeys.length(), 2);
  EXPECT_EQ(record->media().localPaths[0], L"/work/notes/b.png");
  EXPECT_EQ(record->media().comments[0], L"둘");
  EXPECT_EQ(record->media().localPaths[1], L"")
      << "a path leaving the note folder has no local path";
  EXPECT_EQ(record->media().paths[1], L"../c.png");
}

// An entry counts only with both fileKey and coverKey. a.mp4 lacks the second and c.mp4 the first,
// so b.mp4 alone remains, at index 0. A note whose entries all fall out gives no record.
TEST_F(RecordFromJsonTest, VideoNeedsBothKeys) {
  const auto record = read(R"({"noteType":"QXNoteVideo","content":{"content":[
      {"path":"a.mp4","fileKey":"ka","coverPath":"a.jpg"},
      {"path":"b.mp4","fileKey":"kb","coverPath":"b.jpg","coverKey":"cb","comment":"c","second":3.5},
      {"path":"c.mp4","coverKey":"cc"}]}})");
  ASSERT_TRUE(record);
  ASSERT_EQ(record->media().fileKeys.length(), 1);
  EXPECT_EQ(record->media().coverKeys[0], L"cb");
  EXPECT_EQ(record->media().coverLocalPaths[0], L"/work/notes/b.jpg");
  EXPECT_EQ(record->media().coverPaths[0], L"b.jpg");
  EXPECT_EQ(record->media().localPaths[0], L"/work/notes/b.mp4");
  EXPECT_EQ(record->media().seconds[0], 3.5);
  EXPECT_EQ(record->media().comments[0], L"c");
  EXPECT_FALSE(read(R"({"noteType":"QXNoteVideo","content":{"content":[{"fileKey":"k"}]}})"));
}

// A member of the wrong JSON type makes the whole element unreadable, which differs from a
// readable element without a record. It holds for nested values too, such as a number in ptlist or
// a fileKey that is not a string. Numbers can fail by range: a linecolor of -1 and an id of 1e20
// are refused, though the identity cases above accept ids up to 18446744073709551615.
TEST_F(RecordFromJsonTest, WrongMemberTypesAreMalformed) {
  const char* cases[] = {
      R"({"noteType":5})",
      R"({"localId":12})",
      R"({"id":"12"})",
      R"({"id":1e20})",
      R"({"state":"1"})",
      R"({"userId":"x"})",
      R"({"content":"x"})",
      R"({"content":[1]})",
      R"({"noteType":"QXNoteLine","content":{"ptstart":5}})",
      R"({"noteType":"QXNoteLine","content":{"linecolor":-1}})",
      R"({"noteType":"QXNoteLine","content":{"lineweight":"4"}})",
      R"({"noteType":"QXNoteText","content":{"text":{}}})",
      R"({"noteType":"QXNoteCloudLine","content":{"ptlist":[1]}})",
      R"({"noteType":"QXNoteCloudLine","content":{"ptlist":{"a":"1,1"}}})",
      R"({"noteType":"QXNoteCloudLine","content":{"ptlist":"1,1"}})",
      R"({"noteType":"QXNoteVideo","content":{"content":"a.mp4"}})",
      R"({"noteType":"QXNotePicture","content":{"content":{"a":{}}}})",
      R"({"noteType":"QXNotePicture","content":{"content":[{"fileKey":1}]}})",
      R"({"noteType":"QXNoteVoice","content":{"content":[{"second":"2","fileKey":"k"}]}})",
      R"([1])",
      R"("text")",
  };
  for (const char* c : cases)
    EXPECT_TRUE(isMalformed(c)) << c;
}

}  // namespace

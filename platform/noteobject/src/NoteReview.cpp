// A note's review data: its JSON form and its place in the note's extension data.
#include <noteobject/NoteReview.h>

#include <bvad/BvUtf8.h>

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <set>

namespace {

// Carries a note's review between the NoteReview struct, a JSON object and the text in the note's
// extension data. Writing builds the object and stores it as text; reading parses the text and
// accepts the review whole or not at all. Author names and comment texts pass through the UTF-8
// conversions, while ids and times are copied as they are. Both directions share this table, so
// changing a word makes reviews stored with the old one unreadable.
constexpr std::array<std::pair<NoteReviewStatus, const char*>, 4> kStatusWords{{
    {NoteReviewStatus::Open, "open"},
    {NoteReviewStatus::Answered, "answered"},
    {NoteReviewStatus::Resolved, "resolved"},
    {NoteReviewStatus::Closed, "closed"},
}};

// The object test comes first because JsonCpp's operator[] by name is not for arrays or plain
// values. A missing member reads as null and so fails isString.
bool hasStrings(const Json::Value& object, std::initializer_list<const char*> names) {
  return object.isObject() && std::all_of(names.begin(), names.end(), [&](const char* name) {
           return object[name].isString();
         });
}

std::optional<NoteReviewComment> commentFromJson(const Json::Value& json) {
  if (!hasStrings(json, {"id", "author", "time", "text"}))
    return std::nullopt;
  return NoteReviewComment{json["id"].asString(), bvFromUtf8(json["author"].asString()),
                           json["time"].asString(), bvFromUtf8(json["text"].asString())};
}

}  // namespace

const char* noteReviewStatusWord(NoteReviewStatus status) {
  for (const auto& [value, word] : kStatusWords)
    if (value == status)
      return word;
  // Reached only by a value outside the table; the fallback is a word that
  // noteReviewStatusFromWord can read back.
  return "open";
}

std::optional<NoteReviewStatus> noteReviewStatusFromWord(std::string_view word) {
  std::string lower(word);
  // Lower-casing makes "Closed" match "closed". The unsigned char parameter matters, as
  // std::tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [value, statusWord] : kStatusWords)
    if (lower == statusWord)
      return value;
  return std::nullopt;
}

Json::Value noteReviewJson(const NoteReview& review) {
  Json::Value json(Json::objectValue);
  json["author"] = bvToUtf8(review.author);
  json["created"] = review.created;
  json["modified"] = review.modified;
  json["status"] = noteReviewStatusWord(review.status);
  // The array is created even for a review without comments, since noteReviewFromJson refuses an
  // object whose "comments" is not an array.
  Json::Value& comments = json["comments"] = Json::Value(Json::arrayValue);
  for (const NoteReviewComment& comment : review.comments) {
    Json::Value item(Json::objectValue);
    item["id"] = comment.id;
    item["author"] = bvToUtf8(comment.author);
    item["time"] = comment.time;
    item["text"] = bvToUtf8(comment.text);
    comments.append(item);
  }
  return json;
}

std::optional<NoteReview> noteReviewFromJson(const Json::Value& json) {
  // hasStrings has to run first: it proves that json is an object before "comments" is looked up.
  if (!hasStrings(json, {"author", "created", "modified", "status"}) || !json["comments"].isArray())
    return std::nullopt;
  const std::optional<NoteReviewStatus> status =
      noteReviewStatusFromWord(json["status"].asString());
  if (!status)
    return std::nullopt;
  NoteReview review{bvFromUtf8(json["author"].asString()),
                    json["created"].asString(),
                    json["modified"].asString(),
                    *status,
                    {}};
  std::set<std::string> ids;
  for (const Json::Value& item : json["comments"]) {
    std::optional<NoteReviewComment> comment = commentFromJson(item);
    // Ids are unique within a review: with "a", "b", "a" the third insert fails and the whole
    // review is refused. The null test must precede the use of comment->id.
    if (!comment || !ids.insert(comment->id).second)
      return std::nullopt;
    review.comments.push_back(std::move(*comment));
  }
  return review;
}

std::optional<NoteReview> noteReview(const BvDbObject& note) {
  const std::string text = note.xData(kNoteReviewApplication);
  if (text.empty())
    return std::nullopt;
  // Read by every record made of a note: the reader's default settings are made once, and the
  // text is parsed where it is (as a stream would hand it over whole).
  static const Json::CharReaderBuilder kDefaultReader;
  const std::unique_ptr<Json::CharReader> reader(kDefaultReader.newCharReader());
  Json::Value json;
  std::string errors;
  // Text that does not parse gives the same empty result as a note without a review; the parser's
  // messages are dropped.
  if (!reader->parse(text.data(), text.data() + text.size(), &json, &errors))
    return std::nullopt;
  return noteReviewFromJson(json);
}

void setNoteReview(BvDbObject& note, const NoteReview& review) {
  Json::StreamWriterBuilder compact;
  // An empty indentation makes the writer put the whole object on one line.
  compact["indentation"] = "";
  static_cast<void>(
      note.setXData(kNoteReviewApplication, Json::writeString(compact, noteReviewJson(review))));
}

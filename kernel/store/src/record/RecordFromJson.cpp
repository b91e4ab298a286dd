// Reading one note object of the data file into a NoteRecord.
#include <store/record/CompactJson.h>
#include <store/record/NoteJsonMembers.h>
#include <store/record/PointText.h>
#include <store/record/RecordJson.h>
#include <store/record/TextEncoding.h>
#include <store/record/UsableNoteId.h>

#include "record/LeadingNumber.h"
#include "record/MediaPath.h"
#include "record/NoteKindSteps.h"
#include "record/ObjectMembers.h"
#include "record/RecordKinds.h"
#include <notekind/NoteTypeNames.h>

#include <json/value.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using store_detail::MemberNames;
using store_detail::MemberSlot;
using store_detail::ObjectMembers;

// The members of a note object, of its "content" object and of an element of a media note's
// inner file array, in the JSON library's order of member names.
constexpr MemberNames<8> kNoteMembers = {
    NoteJson::kContent,     NoteJson::kId,     NoteJson::kLocalId, NoteJson::kNoteType,
    NoteJson::kNoteVersion, NoteJson::kReview, NoteJson::kState,   NoteJson::kUserId};
constexpr MemberNames<18> kContentMembers = {
    NoteJson::kClosed,       NoteJson::kContent,   NoteJson::kDrawbackground, NoteJson::kHatchcolor,
    NoteJson::kLayoutname,   NoteJson::kLinecolor, NoteJson::kLinetype,       NoteJson::kLineweight,
    NoteJson::kPosition,     NoteJson::kPtend,     NoteJson::kPtlist,         NoteJson::kPtstart,
    NoteJson::kRotation,     NoteJson::kSpacename, NoteJson::kText,           NoteJson::kTextcolor,
    NoteJson::kTextposition, NoteJson::kTextsize};
constexpr MemberNames<6> kFileMembers = {NoteJson::kComment,   NoteJson::kCoverKey,
                                         NoteJson::kCoverPath, NoteJson::kFileKey,
                                         NoteJson::kPath,      NoteJson::kSecond};
static_assert(store_detail::InMemberOrder(kNoteMembers));
static_assert(store_detail::InMemberOrder(kContentMembers));
static_assert(store_detail::InMemberOrder(kFileMembers));

using NoteMembers = ObjectMembers<kNoteMembers.size()>;
using ContentMembers = ObjectMembers<kContentMembers.size()>;
using FileMembers = ObjectMembers<kFileMembers.size()>;

consteval std::size_t note(std::string_view name) { return MemberSlot(kNoteMembers, name); }
consteval std::size_t content(std::string_view name) { return MemberSlot(kContentMembers, name); }
consteval std::size_t file(std::string_view name) { return MemberSlot(kFileMembers, name); }

// Each reader leaves the field alone when the member is absent or null, and converts a present
// member with the JSON library's accessor, which throws Json::LogicError for a wrong type.

// The whole text of a string member, so that a NUL inside it reaches the checks instead of
// cutting it short; another type throws, as the C-string accessor does. The text stays in the
// document: it is valid as long as member is.
std::string_view stringOf(const Json::Value& member) {
  const char* begin = nullptr;
  const char* end = nullptr;
  if (!member.isString() || !member.getString(&begin, &end))
    throw Json::LogicError("a string member holds another type");
  return {begin, static_cast<std::size_t>(end - begin)};
}

void readString(const Json::Value& member, BvString& field) {
  if (!member.isNull())
    field = FromUtf8(stringOf(member));
}

void readInt(const Json::Value& member, std::int32_t& field) {
  if (!member.isNull())
    field = member.asInt();
}

void readColor(const Json::Value& member, ColorIndex& field) {
  if (!member.isNull())
    field = static_cast<ColorIndex>(member.asUInt());
}

void readDouble(const Json::Value& member, double& field) {
  if (!member.isNull())
    field = member.asDouble();
}

// An empty point text leaves the point as it is.
void readPoint(const Json::Value& member, BvGePoint3d& field) {
  if (member.isNull())
    return;
  const std::string_view text = member.asCString();
  if (!text.empty())
    field = ParsePoint(text);
}

// An array member given as another type is as wrong as a string given as a number.
const Json::Value& arrayMember(const Json::Value& member) {
  if (!member.isNull() && !member.isArray())
    throw Json::LogicError("an array member holds another type");
  return member;
}

void readPointList(const Json::Value& member, BvArray<BvGePoint3d>& points) {
  const Json::Value& list = arrayMember(member);
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const Json::Value& item = list[i];
    if (item.isNull())
      continue;
    const std::string_view text = item.asCString();
    if (!text.empty())
      points.append(ParsePoint(text));
  }
}

// The styles of the drawn notes and of records without a type: the members their kind carries.
void readShapeContent(const ContentMembers& members, unsigned kinds, NoteRecord& record) {
  readDouble(members[content(NoteJson::kLineweight)], record.style.lineWeight);
  readString(members[content(NoteJson::kLinetype)], record.style.linetype);
  readColor(members[content(NoteJson::kLinecolor)], record.style.color);
  if (kinds & kBackgroundMembers) {
    readColor(members[content(NoteJson::kHatchcolor)], record.style.backgroundColor);
    readInt(members[content(NoteJson::kDrawbackground)], record.style.drawBackground);
  }
  if (kinds & kEndPointMembers) {
    readPoint(members[content(NoteJson::kPtstart)], record.ptstart);
    readPoint(members[content(NoteJson::kPtend)], record.ptend);
  }
  if (kinds & kRotationMember)
    readDouble(members[content(NoteJson::kRotation)], record.rotation);
  if (kinds & kTextMembers) {
    readColor(members[content(NoteJson::kTextcolor)], record.style.textColor);
    readDouble(members[content(NoteJson::kTextsize)], record.textsize);
    readString(members[content(NoteJson::kText)], record.text);
    readPoint(members[content(NoteJson::kTextposition)], record.textposition);
  }
  if (kinds & kPointListMembers) {
    readInt(members[content(NoteJson::kClosed)], record.closed);
    readPointList(members[content(NoteJson::kPtlist)], record.ptlist);
  }
}

}  // namespace

namespace store_detail {

// The first element of the inner array gives the one file; false when it has no key.
bool ReadVoiceFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record) {
  NoteMediaFiles& media = record.media();
  const FileMembers first(files[0u], kFileMembers);
  double second = 0.0;
  readDouble(first[file(NoteJson::kSecond)], second);
  media.seconds.append(second);
  BvString path;
  readString(first[file(NoteJson::kPath)], path);
  media.paths.append(path);
  media.localPaths.append(store_detail::LocalVoicePath(noteFolder, path));
  BvString key;
  readString(first[file(NoteJson::kFileKey)], key);
  if (key.empty())
    return false;
  media.fileKeys.append(key);
  return true;
}

// Every element with a key gives one file; false when none did.
bool ReadPictureFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record) {
  NoteMediaFiles& media = record.media();
  for (Json::ArrayIndex i = 0; i < files.size(); ++i) {
    const FileMembers members(files[i], kFileMembers);
    BvString path, comment, key;
    readString(members[file(NoteJson::kPath)], path);
    readString(members[file(NoteJson::kComment)], comment);
    readString(members[file(NoteJson::kFileKey)], key);
    if (key.empty())
      continue;
    media.fileKeys.append(key);
    media.paths.append(path);
    media.localPaths.append(store_detail::LocalMediaPath(noteFolder, path));
    media.comments.append(comment);
  }
  return !media.fileKeys.isEmpty();
}

// Every element with both keys gives one clip; false when none did.
bool ReadVideoFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record) {
  NoteMediaFiles& media = record.media();
  for (Json::ArrayIndex i = 0; i < files.size(); ++i) {
    const FileMembers members(files[i], kFileMembers);
    BvString comment, coverPath, coverKey, path, key;
    double second = 0.0;
    readString(members[file(NoteJson::kComment)], comment);
    readString(members[file(NoteJson::kCoverPath)], coverPath);
    readString(members[file(NoteJson::kCoverKey)], coverKey);
    readString(members[file(NoteJson::kPath)], path);
    readString(members[file(NoteJson::kFileKey)], key);
    readDouble(members[file(NoteJson::kSecond)], second);
    if (coverKey.empty() || key.empty())
      continue;
    media.coverKeys.append(coverKey);
    media.fileKeys.append(key);
    media.comments.append(comment);
    media.coverPaths.append(coverPath);
    media.coverLocalPaths.append(store_detail::LocalMediaPath(noteFolder, coverPath));
    media.paths.append(path);
    media.localPaths.append(store_detail::LocalMediaPath(noteFolder, path));
    media.seconds.append(second);
  }
  return !media.fileKeys.isEmpty();
}

}  // namespace store_detail

namespace {

// False when the note has no usable file and is skipped.
bool readMediaContent(const ContentMembers& members, const BvString& noteFolder,
                      const store_detail::RecordKind& kind, NoteRecord& record) {
  record.style.drawBackground = 1;
  readPoint(members[content(NoteJson::kPosition)], record.ptstart);
  readColor(members[content(NoteJson::kLinecolor)], record.style.backgroundColor);
  return kind.readFiles(arrayMember(members[content(NoteJson::kContent)]), noteFolder, record);
}

// The "id" member as a note ID; none when the member is absent or null.
// A review that is not well formed reads as none and is kept as it was, to be written back.
void readReview(const Json::Value& member, NoteRecord& record) {
  if (member.isNull())
    return;
  record.review = noteReviewFromJson(member);
  if (!record.review)
    record.unreadableReview = CompactJson(member);
}

std::optional<NumericNoteId> numericIdOf(const Json::Value& id) {
  if (id.isNull())
    return std::nullopt;
  // Above the signed 64-bit range only an unsigned reading keeps the value.
  if (id.isUInt64() && !id.isInt64())
    return NumericNoteId{std::to_wstring(id.asUInt64()), true, 0};
  const std::int64_t value = id.asInt64();
  const bool usable = value >= 1 && value <= kHighestUsableNoteId;
  return NumericNoteId{std::to_wstring(value), value >= 1,
                       usable ? static_cast<std::int32_t>(value) : 0};
}

}  // namespace

std::optional<NumericNoteId> ReadNumericNoteId(const Json::Value& element) {
  return numericIdOf(element[NoteJson::kId]);
}

NoteElementRead RecordFromJson(const Json::Value& element, const BvString& noteFolder) {
  NoteElementRead result;
  // IDs beyond the usable range are kept in the file but give no number to count on from.
  const auto meetId = [&result](std::int32_t id) {
    if (id <= kHighestUsableNoteId)
      result.highestId = std::max(result.highestId, id);
  };
  try {
    NoteRecord record;
    const NoteMembers members(element, kNoteMembers);
    const Json::Value& typeName = members[note(NoteJson::kNoteType)];
    if (!typeName.isNull()) {
      record.noteType = NoteTypeFromName(typeName.asCString());
      if (record.noteType == NoteTypeNone)
        return result;
    }

    const std::optional<NumericNoteId> numericId = numericIdOf(members[note(NoteJson::kId)]);
    if (numericId)
      meetId(numericId->noteNumber);
    if (numericId && numericId->identifying) {
      record.localId = numericId->text;
    } else {
      const Json::Value& localId = members[note(NoteJson::kLocalId)];
      if (!localId.isNull()) {
        const std::string_view text = stringOf(localId);
        record.localId = FromUtf8(text);
        meetId(store_detail::LeadingInt(text));
      }
    }

    const Json::Value& userId = members[note(NoteJson::kUserId)];
    if (!userId.isNull())
      record.userId = userId.asInt64();
    std::int32_t state = record.state;
    readInt(members[note(NoteJson::kState)], state);
    record.state = static_cast<NoteState>(state);
    readInt(members[note(NoteJson::kNoteVersion)], record.noteVersion);

    readReview(members[note(NoteJson::kReview)], record);

    const ContentMembers contentMembers(members[note(NoteJson::kContent)], kContentMembers);
    readString(contentMembers[content(NoteJson::kSpacename)], record.spacename);
    readString(contentMembers[content(NoteJson::kLayoutname)], record.layoutname);
    const store_detail::RecordKind* kind = store_detail::FindRecordKind(record.noteType);
    if (kind != nullptr && IsMediaNoteType(record.noteType)) {
      if (!readMediaContent(contentMembers, noteFolder, *kind, record))
        return result;
    } else {
      readShapeContent(contentMembers, NoteContentOf(record.noteType), record);
    }
    result.record = std::move(record);
    return result;
  } catch (const Json::Exception&) {
    return {false, std::nullopt, 0};
  }
}

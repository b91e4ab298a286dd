// Reading one note object of the data file into a NoteRecord.
#include <store/NoteStore.h>
#include <store/record/NoteJsonMembers.h>

#include "record/LeadingNumber.h"
#include "record/MediaPath.h"
#include "record/NoteKindSteps.h"
#include "record/NoteKinds.h"

#include <json/value.h>

#include <string>
#include <string_view>

namespace {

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

void readString(const Json::Value& object, const char* name, BvString& field) {
  const Json::Value& member = object[name];
  if (!member.isNull())
    field = NoteStore::FromUtf8(stringOf(member));
}

void readInt(const Json::Value& object, const char* name, std::int32_t& field) {
  const Json::Value& member = object[name];
  if (!member.isNull())
    field = member.asInt();
}

void readColor(const Json::Value& object, const char* name, std::uint16_t& field) {
  const Json::Value& member = object[name];
  if (!member.isNull())
    field = static_cast<std::uint16_t>(member.asUInt());
}

void readDouble(const Json::Value& object, const char* name, double& field) {
  const Json::Value& member = object[name];
  if (!member.isNull())
    field = member.asDouble();
}

// An empty point text leaves the point as it is.
void readPoint(const Json::Value& object, const char* name, BvGePoint3d& field) {
  const Json::Value& member = object[name];
  if (member.isNull())
    return;
  const std::string_view text = member.asCString();
  if (!text.empty())
    field = NoteStore::ParsePoint(text);
}

// An array member given as another type is as wrong as a string given as a number.
const Json::Value& arrayMember(const Json::Value& object, const char* name) {
  const Json::Value& member = object[name];
  if (!member.isNull() && !member.isArray())
    throw Json::LogicError("an array member holds another type");
  return member;
}

void readPointList(const Json::Value& content, BvArray<BvGePoint3d>& points) {
  const Json::Value& list = arrayMember(content, NoteJson::kPtlist);
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const Json::Value& item = list[i];
    if (item.isNull())
      continue;
    const std::string_view text = item.asCString();
    if (!text.empty())
      points.append(NoteStore::ParsePoint(text));
  }
}

// The styles of the drawn notes and of records without a type: the members their kind carries.
void readShapeContent(const Json::Value& content, unsigned members, NoteRecord& record) {
  using namespace store_detail;
  readDouble(content, NoteJson::kLineweight, record.lineweight);
  readString(content, NoteJson::kLinetype, record.linetype);
  readColor(content, NoteJson::kLinecolor, record.linecolor);
  if (members & kBackgroundMembers) {
    readColor(content, NoteJson::kHatchcolor, record.hatchcolor);
    readInt(content, NoteJson::kDrawbackground, record.drawbackground);
  }
  if (members & kEndPointMembers) {
    readPoint(content, NoteJson::kPtstart, record.ptstart);
    readPoint(content, NoteJson::kPtend, record.ptend);
  }
  if (members & kRotationMember)
    readDouble(content, NoteJson::kRotation, record.rotation);
  if (members & kTextMembers) {
    readColor(content, NoteJson::kTextcolor, record.textcolor);
    readDouble(content, NoteJson::kTextsize, record.textsize);
    readString(content, NoteJson::kText, record.text);
    readPoint(content, NoteJson::kTextposition, record.textposition);
  }
  if (members & kPointListMembers) {
    readInt(content, NoteJson::kClosed, record.closed);
    readPointList(content, record.ptlist);
  }
}

}  // namespace

namespace store_detail {

// The first element of the inner array gives the one file; false when it has no key.
bool ReadVoiceFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record) {
  NoteMediaFiles& media = record.media();
  const Json::Value& first = files[0u];
  double second = 0.0;
  readDouble(first, NoteJson::kSecond, second);
  media.seconds.append(second);
  BvString path;
  readString(first, NoteJson::kPath, path);
  media.paths.append(path);
  media.localPaths.append(store_detail::LocalVoicePath(noteFolder, path));
  BvString key;
  readString(first, NoteJson::kFileKey, key);
  if (key.empty())
    return false;
  media.fileKeys.append(key);
  return true;
}

// Every element with a key gives one file; false when none did.
bool ReadPictureFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record) {
  NoteMediaFiles& media = record.media();
  for (Json::ArrayIndex i = 0; i < files.size(); ++i) {
    const Json::Value& file = files[i];
    BvString path, comment, key;
    readString(file, NoteJson::kPath, path);
    readString(file, NoteJson::kComment, comment);
    readString(file, NoteJson::kFileKey, key);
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
    const Json::Value& file = files[i];
    BvString comment, coverPath, coverKey, path, key;
    double second = 0.0;
    readString(file, NoteJson::kComment, comment);
    readString(file, NoteJson::kCoverPath, coverPath);
    readString(file, NoteJson::kCoverKey, coverKey);
    readString(file, NoteJson::kPath, path);
    readString(file, NoteJson::kFileKey, key);
    readDouble(file, NoteJson::kSecond, second);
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
bool readMediaContent(const Json::Value& content, const BvString& noteFolder,
                      const store_detail::NoteKind& kind, NoteRecord& record) {
  record.drawbackground = 1;
  readPoint(content, NoteJson::kPosition, record.ptstart);
  readColor(content, NoteJson::kLinecolor, record.hatchcolor);
  return kind.readFiles(arrayMember(content, NoteJson::kContent), noteFolder, record);
}

}  // namespace

std::optional<NoteStore::NumericId> NoteStore::ReadNumericId(const Json::Value& element) {
  const Json::Value& id = element[NoteJson::kId];
  if (id.isNull())
    return std::nullopt;
  // Above the signed 64-bit range only an unsigned reading keeps the value.
  if (id.isUInt64() && !id.isInt64())
    return NumericId{std::to_wstring(id.asUInt64()), true, 0};
  const std::int64_t value = id.asInt64();
  const bool usable = value >= 1 && value <= kHighestUsableNoteId;
  return NumericId{std::to_wstring(value), value >= 1,
                   usable ? static_cast<std::int32_t>(value) : 0};
}

bool NoteStore::RecordFromJson(const Json::Value& element, const BvString& noteFolder,
                               std::optional<NoteRecord>& result) {
  result.reset();
  try {
    NoteRecord record;
    const Json::Value& typeName = element[NoteJson::kNoteType];
    if (!typeName.isNull()) {
      record.noteType = NoteTypeFromName(typeName.asCString());
      if (record.noteType == NoteTypeNone)
        return true;
    }

    const std::optional<NumericId> numericId = ReadNumericId(element);
    if (numericId)
      RaiseHighestNoteId(numericId->noteNumber);
    if (numericId && numericId->identifying) {
      record.localId = numericId->text;
    } else {
      const Json::Value& localId = element[NoteJson::kLocalId];
      if (!localId.isNull()) {
        const std::string_view text = stringOf(localId);
        record.localId = FromUtf8(text);
        RaiseHighestNoteId(store_detail::LeadingInt(text));
      }
    }

    const Json::Value& userId = element[NoteJson::kUserId];
    if (!userId.isNull())
      record.userId = userId.asInt64();
    std::int32_t state = record.state;
    readInt(element, NoteJson::kState, state);
    record.state = static_cast<NoteState>(state);
    readInt(element, NoteJson::kNoteVersion, record.noteVersion);

    const Json::Value& content = element[NoteJson::kContent];
    readString(content, NoteJson::kSpacename, record.spacename);
    readString(content, NoteJson::kLayoutname, record.layoutname);
    const store_detail::NoteKind* kind = store_detail::FindNoteKind(record.noteType);
    if (kind != nullptr && (kind->content & store_detail::kMediaMembers)) {
      if (!readMediaContent(content, noteFolder, *kind, record))
        return true;
    } else {
      readShapeContent(content, kind != nullptr ? kind->content : store_detail::kTypelessContent,
                       record);
    }
    result = std::move(record);
    return true;
  } catch (const Json::Exception&) {
    return false;
  }
}

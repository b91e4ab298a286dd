// The names under which the note classes file their fields: the lower camel case names of
// their getters, unique along each class chain.
#pragma once

namespace note_fields {

inline constexpr const char* kId = "id";
inline constexpr const char* kUserId = "userId";
inline constexpr const char* kTextColorIndex = "textColorIndex";
inline constexpr const char* kHatchColorIndex = "hatchColorIndex";
inline constexpr const char* kTextSize = "textSize";
inline constexpr const char* kLineWeight = "lineWeight";
inline constexpr const char* kDrawBackground = "drawBackground";
inline constexpr const char* kTextStyle = "textStyle";
inline constexpr const char* kVersionInJson = "versionInJson";
// Written for readers of the file; recomputed, never read back.
inline constexpr const char* kObjectVersion = "objectVersion";
inline constexpr const char* kVersionStatus = "versionStatus";

inline constexpr const char* kStartPoint = "startPoint";
inline constexpr const char* kEndPoint = "endPoint";
inline constexpr const char* kArrowSize = "arrowSize";
inline constexpr const char* kPoint1 = "point1";
inline constexpr const char* kPoint2 = "point2";
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kPoints = "points";
inline constexpr const char* kClosed = "closed";
inline constexpr const char* kText = "text";
inline constexpr const char* kTextPosition = "textPosition";
inline constexpr const char* kLeaderPoint = "leaderPoint";
inline constexpr const char* kPosition = "position";
inline constexpr const char* kFiles = "files";
inline constexpr const char* kComments = "comments";
inline constexpr const char* kSeconds = "seconds";
inline constexpr const char* kFileKeys = "fileKeys";
inline constexpr const char* kCoverFiles = "coverFiles";
inline constexpr const char* kFileSeconds = "fileSeconds";

}  // namespace note_fields

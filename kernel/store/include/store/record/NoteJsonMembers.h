// The member names of a note object in the data file.
#pragma once

namespace NoteJson {

// Spells the keys of a note object in one place, as inline character arrays that share one
// definition across source files. The spelling is part of the file format: with a changed value,
// the members in data files already written would no longer be found under it.
inline constexpr char kNoteType[] = "noteType";
inline constexpr char kId[] = "id";
inline constexpr char kLocalId[] = "localId";
inline constexpr char kUserId[] = "userId";
inline constexpr char kState[] = "state";
inline constexpr char kNoteVersion[] = "noteVersion";
inline constexpr char kContent[] = "content";
inline constexpr char kReview[] = "review";
inline constexpr char kSpacename[] = "spacename";
inline constexpr char kLayoutname[] = "layoutname";
inline constexpr char kLineweight[] = "lineweight";
inline constexpr char kLinetype[] = "linetype";
// For media notes this key holds the style's background colour, so the record field behind it
// depends on the kind of note.
inline constexpr char kLinecolor[] = "linecolor";
inline constexpr char kHatchcolor[] = "hatchcolor";
inline constexpr char kDrawbackground[] = "drawbackground";
inline constexpr char kPtstart[] = "ptstart";
inline constexpr char kPtend[] = "ptend";
inline constexpr char kRotation[] = "rotation";
inline constexpr char kTextcolor[] = "textcolor";
inline constexpr char kTextsize[] = "textsize";
inline constexpr char kText[] = "text";
inline constexpr char kTextposition[] = "textposition";
inline constexpr char kClosed[] = "closed";
inline constexpr char kPtlist[] = "ptlist";
inline constexpr char kPosition[] = "position";
inline constexpr char kPath[] = "path";
inline constexpr char kComment[] = "comment";
inline constexpr char kFileKey[] = "fileKey";
inline constexpr char kCoverPath[] = "coverPath";
inline constexpr char kCoverKey[] = "coverKey";
inline constexpr char kSecond[] = "second";

}  // namespace NoteJson

// The texts of the window's Notes dock.
#pragma once

#include <array>

namespace notes_dock_texts {

// Holds the dock's wording as inline constants, so that several source files can include it and
// still share one definition of each.
inline constexpr const char* kTitle = "Notes";
// The headers of the table's columns, in their order.
inline constexpr std::array<const char*, 8> kColumns = {
    "ID", "Kind", "Layout", "Author", "Created", "Status", "Comments", "First comment"};
inline constexpr const char* kAnyStatus = "Any status";
inline constexpr const char* kAnyAuthor = "Any author";
inline constexpr const char* kAnyKind = "Any kind";
inline constexpr const char* kAnyLayout = "Any layout";
inline constexpr const char* kSearch = "Search comments and texts";
inline constexpr const char* kSetStatus = "Set Status";
inline constexpr const char* kReply = "Reply...";
// With 3 for %1 and 12 for %2 the line reads "3 of 12 notes".
inline constexpr const char* kShownCount = "%1 of %2 notes";
// Printed by the dock's actions in place of running, when the editor is not idle at its command
// prompt.
inline constexpr const char* kCommandBusy =
    "A command is in progress: end it first (Escape), then use the Notes list.";
inline constexpr const char* kNoteGone = "The note is no longer in the drawing.";

}  // namespace notes_dock_texts

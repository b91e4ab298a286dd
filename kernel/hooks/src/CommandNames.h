// The host and module commands that the command guard and the selection filter treat apart.
#pragma once

#include <bvad/BvString.h>

#include <string_view>

namespace command_names {

[[nodiscard]] BvString ToUpper(std::wstring_view name);
// The eight note-creation commands, any letter case.
[[nodiscard]] bool IsNoteCreationCommand(std::wstring_view name);
// GRIP_STRETCH and AI_SELALL, any letter case: they run inside a selection.
[[nodiscard]] bool RunsInsideSelection(std::wstring_view name);
// The ten editing commands whose selections follow the note-or-entity decision (exact).
[[nodiscard]] bool IsRestrictedCommand(std::wstring_view name);
// COPY, MOVE, ROTATE, COPYCLIP and COPYBASE (exact): neither their picks nor the pick-first set
// they start with take a media note.
[[nodiscard]] bool IsMediaGuardedCommand(std::wstring_view name);

inline constexpr std::wstring_view kTextEditCommand = L"TQTEXT";

}  // namespace command_names

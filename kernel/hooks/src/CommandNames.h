// The host and module commands that the command guard and the selection filter treat apart.
#pragma once

#include <bvad/BvString.h>

#include <string_view>

namespace command_names {

[[nodiscard]] BvString ToUpper(std::wstring_view name);
// The eight note-creation commands, any letter case.
[[nodiscard]] bool IsNoteCreationCommand(std::wstring_view name);
// COPY, MOVE and ROTATE, whose pick-first set takes no media note (name in upper case).
[[nodiscard]] bool IsPickfirstGuardedCommand(std::wstring_view upperName);
// GRIP_STRETCH and AI_SELALL, any letter case: they run inside a selection.
[[nodiscard]] bool RunsInsideSelection(std::wstring_view name);
// The ten editing commands whose selections follow the note-or-entity decision (exact).
[[nodiscard]] bool IsRestrictedCommand(std::wstring_view name);
// The commands whose selections take no media note (exact).
[[nodiscard]] bool IsMediaGuardedCommand(std::wstring_view name);

inline constexpr std::wstring_view kTextEditCommand = L"TQTEXT";

}  // namespace command_names

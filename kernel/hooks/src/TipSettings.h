// The registry values that switch off the selection tips, per user profile.
#pragma once

#include <cstdint>

namespace tip_settings {

// "ShowDlgNote" (the tip after a notes-only first pick) into noteFlag and "ShowDlg" (after an
// entities-only first pick) into entityFlag; a missing key or value, or a registry that cannot
// be read, leaves a flag at 0.
void ReadTipSettings(std::uint32_t& noteFlag, std::uint32_t& entityFlag);
// Writes "ShowDlgNote" (firstKind 1) or "ShowDlg" (firstKind 2) as a DWORD of dontShow, creating
// the key when needed; nothing when the registry cannot be written.
void WriteTipSetting(int firstKind, bool dontShow);

}  // namespace tip_settings

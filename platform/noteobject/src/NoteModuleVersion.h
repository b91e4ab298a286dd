// The note version of the running note module.
#pragma once

namespace note_version {

// The host setting that raises the module's note version (for trying out a newer module).
inline constexpr const char* kSettingKey = "NoteModule/Version";

// The version of notes written by the base module, and the least the module's version can be.
inline constexpr int kBaseVersion = 1;

// kBaseVersion, or the setting when it is a higher number.
int moduleVersion();

}  // namespace note_version

// Checks of the files a user names on the command line, for messages that say what is wrong.
#pragma once

#include <string>

// Why path cannot be read as a file ("does not exist", "is a directory", "is not a regular
// file", "cannot be read: REASON"), or empty when it can.
[[nodiscard]] std::string unreadableFileReason(const std::string& path);

// The name ends in ".png", in any letter case.
[[nodiscard]] bool hasPngExtension(const std::string& path);

// Why path cannot serve as a settings file (a directory, an unreadable file), or empty when it
// can; one that does not exist yet is fine, it is made when a setting is written.
[[nodiscard]] std::string settingsFileReason(const std::string& path);

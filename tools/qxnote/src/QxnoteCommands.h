// The commands of the qxnote tool; each answers the process exit status.
#pragma once

#include <string>

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int DecodeCommand(const std::string& path);
int EncodeCommand(const std::string& jsonFile, const std::string& outFile);
int PathCommand(const std::string& drawing);
int ListCommand(const std::string& path);
// The notes list of a data file (or a drawing's) as CSV on standard output.
int ExportCsvCommand(const std::string& path);

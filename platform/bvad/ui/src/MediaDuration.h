// The length of a media file, read by pre-rolling it in GStreamer.
#pragma once

#include <string>

// Seconds; 0 when the file cannot be read or has no known length.
[[nodiscard]] double MediaDurationSeconds(const std::string& pathUtf8);

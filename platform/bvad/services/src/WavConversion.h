// Recordings stored as WAV: recognising a WAV file and decoding any other recording into one.
#pragma once

#include <string>

namespace bvnote_download {

// True when the file starts with a RIFF header of the WAVE form.
[[nodiscard]] bool isWavFile(const std::string& path);

// Decodes the first audio stream of source with GStreamer and writes it to target as WAV;
// false when source has no audio that can be decoded or the conversion does not end in time.
[[nodiscard]] bool convertToWav(const std::string& source, const std::string& target);

}  // namespace bvnote_download

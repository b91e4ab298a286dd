// Real media files made by the tests: recordings and clips with gst-launch-1.0, images with Qt's
// image writers.
#pragma once

#include "ProcessOutput.h"

#include <filesystem>
#include <string>

namespace test_media {

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

inline void runPipeline(const std::string& pipeline) {
  RunForOutput("gst-launch-1.0 -q " + pipeline + " 2>&1");
}

// A tone of about milliseconds length as WAV (44.1 kHz, 1024 samples a buffer).
inline void MakeWav(const std::filesystem::path& path, int milliseconds) {
  const int buffers = milliseconds * 441 / 10240 + 1;
  runPipeline("audiotestsrc num-buffers=" + std::to_string(buffers) +
              " ! wavenc ! filesink location=" + quoted(path));
}

// AAC in an MP4 container, as a phone's memo.m4a.
inline void MakeM4a(const std::filesystem::path& path) {
  runPipeline(
      "audiotestsrc num-buffers=20 ! audioconvert ! avenc_aac ! mp4mux ! filesink location=" +
      quoted(path));
}

// AMR narrow-band with its file header, as a phone's rec.amr.
inline void MakeAmr(const std::filesystem::path& path) {
  runPipeline("audiotestsrc num-buffers=20 ! audioconvert ! audioresample ! "
              "audio/x-raw,rate=8000,channels=1 ! amrnbenc ! avmux_amr ! filesink location=" +
              quoted(path));
}

// A WebM clip (VP8) of one second.
inline void MakeWebm(const std::filesystem::path& path) {
  runPipeline("videotestsrc num-buffers=30 ! video/x-raw,width=160,height=90,framerate=30/1 ! "
              "vp8enc ! webmmux ! filesink location=" +
              quoted(path));
}

}  // namespace test_media

// Decoding a recording to WAV with GStreamer: file source, decoder chosen by content, audio
// conversion and resampling, WAV encoder, file sink.
#include "WavConversion.h"

#include <ui/GStreamerInit.h>
#include <ui/GStreamerPipelineOwner.h>

#include <gst/gst.h>

#include <cstring>
#include <fstream>

namespace bvnote_download {
namespace {

// Long enough for any recording a note carries; a decoder that hangs cannot block the host.
constexpr GstClockTime kLongestConversion = 120 * GST_SECOND;

// The decoder's first audio pad goes to the converter; other streams stay unlinked.
void linkAudioPad(GstElement*, GstPad* pad, gpointer converter) {
  // Returns a new reference, given back at the end of the function.
  GstPad* sink = gst_element_get_static_pad(static_cast<GstElement*>(converter), "sink");
  if (sink == nullptr)
    return;
  // A pad that has not negotiated yet has no current caps, so the caps it could offer are asked
  // for instead.
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (caps == nullptr)
    caps = gst_pad_query_caps(pad, nullptr);
  const GstStructure* structure = caps != nullptr ? gst_caps_get_structure(caps, 0) : nullptr;
  // "audio/x-raw" passes; "video/x-raw" does not and its pad stays unlinked.
  const bool audio =
      structure != nullptr && g_str_has_prefix(gst_structure_get_name(structure), "audio/");
  // Once the converter's input is taken, later audio pads are passed over.
  if (audio && !gst_pad_is_linked(sink))
    gst_pad_link(pad, sink);
  if (caps != nullptr)
    gst_caps_unref(caps);
  gst_object_unref(sink);
}

bool runToEnd(GstElement* pipeline) {
  if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
    return false;
  GstBus* bus = gst_element_get_bus(pipeline);
  // Blocks the calling thread until the stream ends, an error arrives or the time is up. A timeout
  // gives a null message and counts as failure, like an error.
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, kLongestConversion, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ended = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message != nullptr)
    gst_message_unref(message);
  gst_object_unref(bus);
  return ended;
}

}  // namespace

bool isWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[12] = {};
  // A file shorter than 12 bytes fails here and is not WAV.
  if (!in.read(header, sizeof header))
    return false;
  // Bytes 4 to 7 hold the chunk size and are not compared.
  return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

bool convertToWav(const std::string& source, const std::string& target) {
  if (!bvInitGStreamerOnce())
    return false;
  GstElement* pipeline = gst_pipeline_new("voice-to-wav");
  if (pipeline == nullptr)
    return false;
  const GStreamerPipelineOwner owner(pipeline);
  GstElement* fileSource = gst_element_factory_make("filesrc", nullptr);
  GstElement* decoder = gst_element_factory_make("decodebin", nullptr);
  GstElement* converter = gst_element_factory_make("audioconvert", nullptr);
  GstElement* resampler = gst_element_factory_make("audioresample", nullptr);
  GstElement* encoder = gst_element_factory_make("wavenc", nullptr);
  GstElement* fileSink = gst_element_factory_make("filesink", nullptr);
  GstElement* elements[] = {fileSource, decoder, converter, resampler, encoder, fileSink};
  bool allMade = true;
  for (GstElement* element : elements) {
    if (element == nullptr) {
      allMade = false;
      // Goes on after a failure so that the elements that were made still enter the bin, which
      // then owns them.
      continue;
    }
    gst_bin_add(GST_BIN(pipeline), element);
  }
  if (!allMade)
    return false;
  g_object_set(fileSource, "location", source.c_str(), nullptr);
  g_object_set(fileSink, "location", target.c_str(), nullptr);
  // Linked in two pieces, because decodebin has no output pads until it has examined the data.
  if (!gst_element_link(fileSource, decoder) ||
      !gst_element_link_many(converter, resampler, encoder, fileSink, nullptr))
    return false;
  // Joins the two pieces while the pipeline runs; it must be connected before runToEnd starts
  // playing, or the pad could appear unnoticed.
  g_signal_connect(decoder, "pad-added", G_CALLBACK(linkAudioPad), converter);
  return runToEnd(pipeline);
}

}  // namespace bvnote_download

// Pre-rolls the file in a playbin with fake sinks and asks for its length.
#include "MediaDuration.h"

#include <ui/GStreamerInit.h>
#include <ui/GStreamerPipelineOwner.h>

#include <gst/gst.h>

namespace {

// Plays the file into sinks that discard everything, goes only as far as PAUSED, and then queries
// the length. Each step that fails ends the probe with 0.
constexpr GstClockTime kLongestProbe = 5 * GST_SECOND;

GstElement* fakeSink() { return gst_element_factory_make("fakesink", nullptr); }

}  // namespace

double MediaDurationSeconds(const std::string& pathUtf8) {
  if (pathUtf8.empty() || !bvInitGStreamerOnce())
    return 0.0;
  gchar* uri = gst_filename_to_uri(pathUtf8.c_str(), nullptr);
  if (uri == nullptr)
    return 0.0;
  const GStreamerPipelineOwner playbin(gst_element_factory_make("playbin", nullptr));
  if (!playbin) {
    g_free(uri);
    return 0.0;
  }
  g_object_set(playbin.get(), "uri", uri, "audio-sink", fakeSink(), "video-sink", fakeSink(),
               nullptr);
  g_free(uri);
  if (gst_element_set_state(playbin.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
    return 0.0;
  GstState state = GST_STATE_NULL;
  // The change to PAUSED usually completes on other threads, so this waits for it, five seconds at
  // most; a timeout is not SUCCESS and gives 0.
  if (gst_element_get_state(playbin.get(), &state, nullptr, kLongestProbe) !=
          GST_STATE_CHANGE_SUCCESS ||
      state != GST_STATE_PAUSED)
    return 0.0;
  gint64 nanoseconds = 0;
  if (!gst_element_query_duration(playbin.get(), GST_FORMAT_TIME, &nanoseconds) || nanoseconds <= 0)
    return 0.0;
  // GST_SECOND is 1000000000, so 2500000000 gives 2.5; without the cast the division would drop
  // the fraction.
  return static_cast<double>(nanoseconds) / GST_SECOND;
}

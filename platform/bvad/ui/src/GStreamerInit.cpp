// Starting GStreamer once.
#include <ui/GStreamerInit.h>

#include <gst/gst.h>

#include <mutex>

// Initialises GStreamer on the first call and gives later callers that same stored result.
bool bvInitGStreamerOnce() {
  static std::once_flag once;
  static bool initialised = false;
  std::call_once(once, [] { initialised = gst_init_check(nullptr, nullptr, nullptr) == TRUE; });
  return initialised;
}

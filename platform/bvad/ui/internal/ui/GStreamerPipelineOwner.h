// Ownership of a GStreamer pipeline the host runs for itself: stopped, then released.
#pragma once

#include <gst/gst.h>

#include <memory>

struct GStreamerPipelineStop {
  void operator()(GstElement* pipeline) const {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
  }
};

using GStreamerPipelineOwner = std::unique_ptr<GstElement, GStreamerPipelineStop>;

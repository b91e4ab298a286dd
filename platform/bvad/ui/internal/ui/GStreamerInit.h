// GStreamer started once for the process, for the host's conversions and media probes.
#pragma once

// True when GStreamer is usable.
[[nodiscard]] bool bvInitGStreamerOnce();

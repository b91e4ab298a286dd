// Leak checking of the sanitizer build: what third-party libraries keep for good, which the leak
// checker would report. glibc keeps the LOCPATH list it parses and the composite name of a locale;
// GLib and GStreamer keep their one-time set-up (type system, plugin registry) until the process
// ends; the sound server client keeps its context; Qt's X11 platform leaves a buffer of the D-Bus
// library.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
         "leak:libgstreamer-1.0.so\nleak:libpulse.so\nleak:libdbus-1.so\n";
}

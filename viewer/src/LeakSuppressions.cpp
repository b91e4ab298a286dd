// Built into the viewer with the sanitizers only: LeakSanitizer's list of leaks that are not the
// viewer's. Qt's X11 platform leaves a buffer of the D-Bus library allocated at exit.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

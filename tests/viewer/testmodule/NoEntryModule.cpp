// A shared library without an entry point, for the viewer's load-failure test.
extern "C" int viewerNoEntryModuleValue() { return 1; }

// Loading linetypes from a linetype file.
#include <bvad/BvDbLinetypeFile.h>

Bvad::ErrorStatus bvdbLoadLineTypeFile(const wchar_t*, const wchar_t*, BvDbDatabase*) { return Bvad::eNotImplemented; }

// Tolerances of a given size.
#include <noteobject/Tolerance.h>

BvGeTol Tolerance::instance(double size) { return BvGeTol(size, size); }

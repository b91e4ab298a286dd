// The command line's printf.
#pragma once

// Formats like printf with a wide format and writes the result to the transcript as UTF-8.
// Conversions: %s and %ls (wide string), %hs (narrow UTF-8 string), %c and %lc (wide
// character), %d %i %u %x %X %o (with l and ll, h and hh), %f %F %e %E %g %G, %p, %%, with
// flags, width and precision (also *). Answers the number of wide characters written, or -1
// for a bad format (nothing is written then).
int bvutPrintf(const wchar_t* format, ...);

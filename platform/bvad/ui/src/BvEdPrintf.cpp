// The command line's printf: wide text formatted here, written to the transcript as UTF-8.
#include <bvad/BvEdPrintf.h>

#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include "WideFormat.h"

#include <cstdarg>

int bvutPrintf(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::optional<BvString> text = bved_internal::formatWide(format, arguments);
  va_end(arguments);
  if (!text)
    return -1;
  bvTranscriptWrite(bvToUtf8(*text));
  return static_cast<int>(text->size());
}

// printf-style formatting of wide text. Strings and characters are copied as wide text; numbers
// are formatted by the C library in the C locale, so that a decimal-comma locale of the process
// never changes the command line.
#include "WideFormat.h"

#include <bvad/BvUtf8.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <locale.h>
#include <string>
#include <wchar.h>

namespace bved_internal {

namespace {

// Turns a wide printf format and its arguments into text in one pass. formatWide copies plain
// characters and, at each '%', has parseConversion fill a Conversion that appendConversion then
// formats. Numbers go through snprintf with a rebuilt narrow format, while strings and characters
// are padded here. The helpers share one argument list by reference, because each must read on
// where the last stopped: star width, star precision, then the value.
struct Conversion {
  std::string flags;
  // -1 means not given, here and for the precision; 0 is a real precision, as "%.f" reads.
  int width = -1;
  int precision = -1;
  std::string length;
  wchar_t type = 0;
  bool leftAlign() const { return flags.find('-') != std::string::npos; }
};

// Switches the calling thread to the C locale for its lifetime.
class CLocaleScope {
public:
  CLocaleScope() {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // uselocale affects this thread alone and returns the locale it replaces, which the destructor
    // puts back.
    previous_ = uselocale(cLocale);
  }
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
  locale_t previous_;
};

bool isFlag(wchar_t c) { return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0'; }
bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int readNumber(const wchar_t*& cursor) {
  int value = 0;
  while (isDigit(*cursor)) {
    // Stops adding digits at 100000 so that a long run cannot overflow: the largest result is
    // 999999. The loop still consumes the remaining digits, which would otherwise be taken for the
    // conversion type.
    if (value < 100000)
      value = value * 10 + (*cursor - L'0');
    ++cursor;
  }
  return value;
}

// Parses the conversion after '%'; false for a bad one. Star widths are taken from arguments.
bool parseConversion(const wchar_t*& cursor, va_list& arguments, Conversion& conversion) {
  while (isFlag(*cursor))
    conversion.flags += static_cast<char>(*cursor++);
  if (*cursor == L'*') {
    ++cursor;
    conversion.width = va_arg(arguments, int);
    // As in printf, a negative star width asks for left alignment: -8 becomes the flag '-' and
    // width 8.
    if (conversion.width < 0) {
      conversion.flags += '-';
      conversion.width = -conversion.width;
    }
  } else if (isDigit(*cursor)) {
    conversion.width = readNumber(cursor);
  }
  if (*cursor == L'.') {
    ++cursor;
    if (*cursor == L'*') {
      ++cursor;
      // A negative value stays negative, and the later tests for >= 0 then treat the precision as
      // not given.
      conversion.precision = va_arg(arguments, int);
    } else {
      conversion.precision = readNumber(cursor);
    }
  }
  // The two-letter lengths come first: if "h" were tried before "hh", "%hhd" would leave the
  // second 'h' as the type.
  for (const wchar_t* length : {L"hh", L"ll", L"h", L"l", L"z", L"j", L"t", L"L"}) {
    const std::size_t size = wcslen(length);
    if (wcsncmp(cursor, length, size) == 0) {
      for (std::size_t i = 0; i < size; ++i)
        conversion.length += static_cast<char>(length[i]);
      cursor += size;
      break;
    }
  }
  conversion.type = *cursor;
  // The format ended inside a conversion, as in "%5". Returning before the increment keeps the
  // cursor on the terminator.
  if (conversion.type == L'\0')
    return false;
  ++cursor;
  return true;
}

void appendPadded(BvString& out, const BvString& text, const Conversion& conversion) {
  // Width 5 and "ab" give 3 blanks. A width of -1 makes this negative, so nothing is added.
  const int padding = conversion.width - static_cast<int>(text.size());
  if (padding > 0 && !conversion.leftAlign())
    out.append(static_cast<std::size_t>(padding), L' ');
  out += text;
  if (padding > 0 && conversion.leftAlign())
    out.append(static_cast<std::size_t>(padding), L' ');
}

// Rebuilds the conversion for snprintf with star values already filled in: "%*.2f" with width 8
// becomes "%8.2f".
std::string narrowSpec(const Conversion& conversion, char type) {
  // Appended piece by piece: GCC 12 misreads `"." + std::to_string(...)` as an overlapping copy.
  std::string spec = "%";
  spec += conversion.flags;
  if (conversion.width >= 0)
    spec += std::to_string(conversion.width);
  if (conversion.precision >= 0) {
    spec += '.';
    spec += std::to_string(conversion.precision);
  }
  spec += conversion.length;
  spec += type;
  return spec;
}

// T must match the length letters kept in the format, since snprintf reads the value by them. The
// first call measures and the second writes: 42 under "%5d" measures 5, needs 6 with the
// terminator, and is cut back to 5.
template <typename T>
BvString formatNumber(const Conversion& conversion, T value) {
  const std::string spec = narrowSpec(conversion, static_cast<char>(conversion.type));
  const CLocaleScope cLocale;
  const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
  if (size < 0)
    return {};
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec.c_str(), value);
  text.resize(static_cast<std::size_t>(size));
  return BvString(text.begin(), text.end());
}

BvString formatSigned(const Conversion& conversion, va_list& arguments) {
  const std::string& length = conversion.length;
  if (length == "ll" || length == "j")
    return formatNumber(conversion, va_arg(arguments, long long));
  if (length == "l" || length == "z" || length == "t")
    return formatNumber(conversion, va_arg(arguments, long));
  // Also covers "h" and "hh": such arguments arrive promoted to int, and snprintf narrows them by
  // the letters in the format.
  return formatNumber(conversion, va_arg(arguments, int));
}

BvString formatUnsigned(const Conversion& conversion, va_list& arguments) {
  const std::string& length = conversion.length;
  if (length == "ll" || length == "j")
    return formatNumber(conversion, va_arg(arguments, unsigned long long));
  if (length == "l" || length == "z" || length == "t")
    return formatNumber(conversion, va_arg(arguments, unsigned long));
  return formatNumber(conversion, va_arg(arguments, unsigned int));
}

BvString formatReal(const Conversion& conversion, va_list& arguments) {
  if (conversion.length == "L")
    return formatNumber(conversion, va_arg(arguments, long double));
  return formatNumber(conversion, va_arg(arguments, double));
}

BvString formatString(const Conversion& conversion, va_list& arguments) {
  BvString text;
  // Only "h" selects UTF-8 text; a plain "%s" takes a wide string, unlike in the C library's
  // wprintf.
  if (conversion.length == "h") {
    const char* utf8 = va_arg(arguments, const char*);
    text = bvFromUtf8(utf8 != nullptr ? utf8 : "(null)");
  } else {
    const wchar_t* wide = va_arg(arguments, const wchar_t*);
    text = wide != nullptr ? wide : L"(null)";
  }
  // Cuts after conversion, so the precision counts wide characters rather than UTF-8 bytes. The
  // argument needs its terminator even when a precision is given.
  if (conversion.precision >= 0 && static_cast<std::size_t>(conversion.precision) < text.size())
    text.resize(static_cast<std::size_t>(conversion.precision));
  return text;
}

// Appends one conversion; false for an unknown one.
bool appendConversion(BvString& out, const Conversion& conversion, va_list& arguments) {
  switch (conversion.type) {
    case L'%': out += L'%'; return true;
    case L'd':
    case L'i': out += formatSigned(conversion, arguments); return true;
    case L'u':
    case L'x':
    case L'X':
    case L'o': out += formatUnsigned(conversion, arguments); return true;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G': out += formatReal(conversion, arguments); return true;
    case L'p': out += formatNumber(conversion, va_arg(arguments, void*)); return true;
    case L's': appendPadded(out, formatString(conversion, arguments), conversion); return true;
    case L'c':
      appendPadded(out, BvString(1, static_cast<wchar_t>(va_arg(arguments, wint_t))), conversion);
      return true;
    // The size of an unknown argument cannot be told, so the arguments after it could not be read
    // either; "%n" ends here too.
    default: return false;
  }
}

}  // namespace

std::optional<BvString> formatWide(const wchar_t* format, va_list arguments) {
  if (format == nullptr)
    return std::nullopt;
  va_list cursorArguments;
  // The copy leaves the caller's list where it was. It is also a true va_list object to bind to
  // the helpers' references: where va_list is an array type, the parameter itself is only a
  // pointer.
  va_copy(cursorArguments, arguments);
  BvString out;
  bool ok = true;
  for (const wchar_t* cursor = format; *cursor != L'\0' && ok;) {
    if (*cursor != L'%') {
      out += *cursor++;
      continue;
    }
    ++cursor;
    Conversion conversion;
    // Formatting runs only after a successful parse. Either failure ends the loop, and the text
    // built so far is dropped.
    ok = parseConversion(cursor, cursorArguments, conversion) &&
         appendConversion(out, conversion, cursorArguments);
  }
  va_end(cursorArguments);
  if (!ok)
    return std::nullopt;
  return out;
}

}  // namespace bved_internal

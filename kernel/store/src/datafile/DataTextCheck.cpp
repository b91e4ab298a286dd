// A one-pass check of a data file's text that answers as the store's JSON reader would, token
// for token, with its leniencies: comments, a NUL byte read as the end of the text, a number
// with a leading '+' or a lone '-', control characters and any bytes inside strings, an
// unpaired low surrogate, an empty object closing after the separator of an empty name, and the
// token after a comment that follows an object member taken for the separator.
// Beyond 1 000 nested values, and for a member name of 2^30 bytes or more, the reader gives up.
#include <store/datafile/DataTextCheck.h>

#include <algorithm>
#include <cstddef>
#include <locale>
#include <sstream>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kDepthLimit = 1000;
constexpr std::size_t kLongestName = (std::size_t{1} << 30) - 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class TokenType {
  kObjectBegin,
  kObjectEnd,
  kArrayBegin,
  kArrayEnd,
  kString,
  kNumber,
  kLiteral,  // true, false or null
  kArraySeparator,
  kMemberSeparator,
  kComment,
  kEndOfText,
  kError,
};

struct Token {
  TokenType type;
  const char* start;
  const char* end;
  bool escapes = false;  // a string with a backslash in it
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Four hex digits from at, within end, as their value.
bool readHex4(const char*& at, const char* end, unsigned& value) {
  if (end - at < 4)
    return false;
  value = 0;
  for (int i = 0; i < 4; ++i, ++at) {
    if (!isHexDigit(*at))
      return false;
    const char c = *at;
    value = value * 16 + static_cast<unsigned>(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return true;
}

// The bytes a code point takes in UTF-8 as the reader writes it.
std::size_t utf8Length(unsigned codePoint) {
  return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// Whether a string token's escapes are ones the reader decodes; counts the decoded bytes when
// length is given.
bool checkString(const Token& token, std::size_t* length) {
  if (!token.escapes) {
    if (length != nullptr)
      *length = static_cast<std::size_t>(token.end - token.start - 2);
    return true;
  }
  const char* at = token.start + 1;
  const char* const end = token.end - 1;
  std::size_t decoded = 0;
  while (at != end) {
    const char c = *at++;
    if (c != '\\') {
      ++decoded;
      continue;
    }
    if (at == end)
      return false;
    switch (*at++) {
      case '"':
      case '/':
      case '\\':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't': ++decoded; break;
      case 'u': {
        unsigned codePoint = 0;
        if (!readHex4(at, end, codePoint))
          return false;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
          // A high surrogate takes the next escape as its pair, whatever its value.
          if (end - at < 6 || at[0] != '\\' || at[1] != 'u')
            return false;
          at += 2;
          unsigned low = 0;
          if (!readHex4(at, end, low))
            return false;
          codePoint = 0x10000;
        }
        decoded += utf8Length(codePoint);
        break;
      }
      default: return false;
    }
  }
  if (length != nullptr)
    *length = decoded;
  return true;
}

// A number as a stream reads it in the reader: it must read whole, and a value beyond the
// doubles' range does not. Plain decimals well within that range are answered without the
// stream: a value below 10^308 cannot overflow.
bool checkNumber(const Token& token) {
  constexpr long kSafeDecimalExponent = 308;
  const char* at = token.start;
  const char* const end = token.end;
  if (*at == '-')
    ++at;
  const char* const digits = at;
  while (at != end && *at == '0')
    ++at;
  const char* const significant = at;
  while (at != end && isDigit(*at))
    ++at;
  long magnitude = at - significant;       // the value is below 10^magnitude
  bool plain = at != digits || at == end;  // a lone '-' reads as 0
  if (plain && at != end && *at == '.') {
    const char* const fraction = ++at;
    while (at != end && isDigit(*at))
      ++at;
    plain = at != fraction;
  }
  if (plain && at != end && (*at == 'e' || *at == 'E')) {
    ++at;
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '+' || *at == '-'))
      ++at;
    const char* const exponentDigits = at;
    long exponent = 0;
    for (; at != end && isDigit(*at); ++at)
      exponent = std::min(exponent * 10 + (*at - '0'), 100000L);
    plain = at != exponentDigits;
    magnitude += negative ? -exponent : exponent;
  }
  if (plain && at == end && magnitude <= kSafeDecimalExponent)
    return true;
  std::istringstream stream(std::string(token.start, token.end));
  stream.imbue(std::locale::classic());
  double value = 0;
  return static_cast<bool>(stream >> value);
}

// The first '"' or '\\' from at, or end; sixteen bytes at a time where the processor can.
const char* findQuoteOrBackslash(const char* at, const char* end) {
#ifdef __SSE2__
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const int found = _mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
    if (found != 0)
      return at + __builtin_ctz(static_cast<unsigned>(found));
  }
#endif
  while (at != end && *at != '"' && *at != '\\')
    ++at;
  return at;
}

class TextChecker {
public:
  TextChecker(const char* begin, const char* end) : at_(begin), end_(end) {}

  [[nodiscard]] DataReadStatus check() {
    const bool read = readValue(1);
    if (given_up_ || !read || tokenSkippingComments().type != TokenType::kEndOfText)
      return DataReadStatus::kNotJson;
    return rootIsArray_ && elementsAreObjects_ ? DataReadStatus::kOk
                                               : DataReadStatus::kNotNoteArray;
  }

private:
  // The next byte, consumed; a NUL at the end of the text, which stays there.
  char next() { return at_ != end_ ? *at_++ : '\0'; }

  void skipBlanks() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n'))
      ++at_;
  }

  bool matchRest(std::string_view rest) {
    if (static_cast<std::size_t>(end_ - at_) < rest.size() ||
        std::string_view(at_, rest.size()) != rest)
      return false;
    at_ += rest.size();
    return true;
  }

  void skipNumberRest() {
    while (at_ != end_ && isDigit(*at_))
      ++at_;
    if (at_ != end_ && *at_ == '.') {
      ++at_;
      while (at_ != end_ && isDigit(*at_))
        ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-'))
        ++at_;
      while (at_ != end_ && isDigit(*at_))
        ++at_;
    }
  }

  // Most strings hold no backslash: their end is the next quote.
  bool readStringRest(bool& escapes) {
    const char* at = findQuoteOrBackslash(at_, end_);
    escapes = at == end_ || *at == '\\';
    if (!escapes) {
      at_ = at + 1;
      return true;
    }
    char c = '\0';
    while (at_ != end_) {
      c = next();
      if (c == '\\')
        static_cast<void>(next());
      else if (c == '"')
        break;
    }
    return c == '"';
  }

  // After the opening '/': a block comment may close on the very '/' after its '*'.
  bool readCommentRest() {
    const char kind = next();
    if (kind == '*') {
      while (at_ + 1 < end_) {
        if (next() == '*' && *at_ == '/')
          break;
      }
      return next() == '/';
    }
    if (kind != '/')
      return false;
    while (at_ != end_) {
      const char c = next();
      if (c == '\n')
        break;
      if (c == '\r') {
        if (at_ != end_ && *at_ == '\n')
          ++at_;
        break;
      }
    }
    return true;
  }

  Token token() {
    skipBlanks();
    Token read{TokenType::kError, at_, at_};
    bool ok = true;
    switch (next()) {
      case '{': read.type = TokenType::kObjectBegin; break;
      case '}': read.type = TokenType::kObjectEnd; break;
      case '[': read.type = TokenType::kArrayBegin; break;
      case ']': read.type = TokenType::kArrayEnd; break;
      case ',': read.type = TokenType::kArraySeparator; break;
      case ':': read.type = TokenType::kMemberSeparator; break;
      case '\0': read.type = TokenType::kEndOfText; break;
      case '"':
        read.type = TokenType::kString;
        ok = readStringRest(read.escapes);
        break;
      case '/':
        read.type = TokenType::kComment;
        ok = readCommentRest();
        break;
      case '-':
      case '+':
        // "-Infinity" and "+Infinity" are not numbers here.
        if (at_ != end_ && *at_ == 'I') {
          ++at_;
          ok = false;
          break;
        }
        read.type = TokenType::kNumber;
        skipNumberRest();
        break;
      case 't':
        read.type = TokenType::kLiteral;
        ok = matchRest("rue");
        break;
      case 'f':
        read.type = TokenType::kLiteral;
        ok = matchRest("alse");
        break;
      case 'n':
        read.type = TokenType::kLiteral;
        ok = matchRest("ull");
        break;
      default:
        if (isDigit(read.start[0])) {
          read.type = TokenType::kNumber;
          skipNumberRest();
        } else {
          ok = false;
        }
        break;
    }
    if (!ok)
      read.type = TokenType::kError;
    read.end = at_;
    return read;
  }

  // The punctuation c next, taken; a quick way past the most common tokens, where anything
  // else is read as a token after all.
  bool take(char c) {
    skipBlanks();
    if (at_ == end_ || *at_ != c)
      return false;
    ++at_;
    return true;
  }

  Token tokenSkippingComments() {
    Token read = token();
    while (read.type == TokenType::kComment)
      read = token();
    return read;
  }

  // depth counts the values being read, the root's 1.
  bool readValue(std::size_t depth) {
    if (depth > kDepthLimit) {
      given_up_ = true;
      return false;
    }
    const Token read = tokenSkippingComments();
    if (depth == 1)
      rootIsArray_ = read.type == TokenType::kArrayBegin;
    else if (depth == 2 && read.type != TokenType::kObjectBegin)
      elementsAreObjects_ = false;
    switch (read.type) {
      case TokenType::kObjectBegin: return readObjectRest(depth);
      case TokenType::kArrayBegin: return readArrayRest(depth);
      case TokenType::kNumber: return checkNumber(read);
      case TokenType::kString: return checkString(read, nullptr);
      case TokenType::kLiteral: return true;
      default: return false;
    }
  }

  bool readArrayRest(std::size_t depth) {
    skipBlanks();
    if (at_ != end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      if (!readValue(depth + 1))
        return false;
      if (take(','))
        continue;
      if (take(']'))
        return true;
      Token separator = token();
      while (separator.type == TokenType::kComment)
        separator = token();
      if (separator.type == TokenType::kArrayEnd)
        return true;
      if (separator.type != TokenType::kArraySeparator)
        return false;
    }
  }

  bool readObjectRest(std::size_t depth) {
    // Whether the member name read last is empty: "}" may follow its separator.
    bool lastNameEmpty = true;
    for (;;) {
      Token name = token();
      while (name.type == TokenType::kComment)
        name = token();
      if (name.type == TokenType::kObjectEnd && lastNameEmpty)
        return true;
      std::size_t nameLength = 0;
      if (name.type != TokenType::kString || !checkString(name, &nameLength))
        return false;
      if (nameLength > kLongestName) {
        given_up_ = true;
        return false;
      }
      lastNameEmpty = nameLength == 0;
      if ((!take(':') && token().type != TokenType::kMemberSeparator) || !readValue(depth + 1))
        return false;
      if (take(','))
        continue;
      if (take('}'))
        return true;
      Token separator = token();
      if (separator.type == TokenType::kComment) {
        // Past comments, whatever token comes is taken for the separator.
        while (separator.type == TokenType::kComment)
          separator = token();
      } else if (separator.type != TokenType::kObjectEnd &&
                 separator.type != TokenType::kArraySeparator) {
        return false;
      }
      if (separator.type == TokenType::kObjectEnd)
        return true;
    }
  }

  const char* at_;
  const char* const end_;
  bool given_up_ = false;
  bool rootIsArray_ = false;
  bool elementsAreObjects_ = true;
};

}  // namespace

DataReadStatus CheckDataText(const std::string& text) {
  // A leading byte order mark is skipped, as the parse skips it.
  const std::size_t start =
      std::string_view(text).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  return TextChecker(text.data() + start, text.data() + text.size()).check();
}

// Telling a DXF by its first bytes.
#include "DxfContent.h"

namespace bvdb_file {
namespace {

constexpr std::string_view kBinarySentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";

// The rest of the line after blanks, or npos when the line holds more than blanks and a
// carriage return.
std::size_t afterLineEnd(std::string_view text, std::size_t at) {
  at = text.find_first_not_of(kBlanks, at);
  if (at != std::string_view::npos && text[at] == '\r')
    ++at;
  if (at == std::string_view::npos || text[at] != '\n')
    return std::string_view::npos;
  return at + 1;
}

}  // namespace

bool isDxfContent(std::string_view content) {
  if (content.starts_with(kBinarySentinel))
    return true;
  if (content.starts_with(kByteOrderMark))
    content.remove_prefix(kByteOrderMark.size());
  std::size_t at = content.find_first_not_of(kBlanksAndLineEnds);
  if (at == std::string_view::npos)
    return false;
  const std::size_t digits = content.find_first_not_of('0', at);
  if (digits == at || digits == std::string_view::npos)
    return false;
  at = afterLineEnd(content, digits);
  if (at == std::string_view::npos)
    return false;
  at = content.find_first_not_of(kBlanks, at);
  return at != std::string_view::npos && content.substr(at).starts_with("SECTION");
}

}  // namespace bvdb_file

// Reading the two identity variables from the start of a DXF, without the importer.
#include "DxfHeaderIdentity.h"

#include "DrawingGuid.h"

#include <optional>
#include <utility>

namespace bvdb_file {
namespace {

constexpr std::string_view kFingerprintName = "$FINGERPRINTGUID";
constexpr std::string_view kRevisionName = "$VERSIONGUID";
constexpr std::string_view kBinarySentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);
constexpr std::string_view kBlanks = " \t\r";

void keep(DxfHeaderIdentity& identity, std::string_view name, std::string_view value) {
  const std::optional<std::string> guid = normalizedGuid(value);
  if (!guid)
    return;
  if (name == kFingerprintName)
    identity.fingerprint = *guid;
  else if (name == kRevisionName)
    identity.revision = *guid;
}

// A text DXF: pairs of lines, a group code and its value.
class TextTags {
public:
  explicit TextTags(std::string_view content) : content_(content) {
    if (content_.starts_with("\xEF\xBB\xBF"))
      content_.remove_prefix(3);
  }

  // The next tag's code and value; none at the end of the text.
  std::optional<std::pair<std::string_view, std::string_view>> next() {
    const std::optional<std::string_view> code = line();
    const std::optional<std::string_view> value = code ? line() : std::nullopt;
    if (!value)
      return std::nullopt;
    return std::pair(*code, *value);
  }

private:
  std::optional<std::string_view> line() {
    if (at_ >= content_.size())
      return std::nullopt;
    std::size_t end = content_.find('\n', at_);
    if (end == std::string_view::npos)
      end = content_.size();
    std::string_view text = content_.substr(at_, end - at_);
    at_ = end + 1;
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
      return std::string_view();
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  }

  std::string_view content_;
  std::size_t at_ = 0;
};

bool isCode(std::string_view code, std::string_view number) {
  const std::size_t digits = code.find_first_not_of('0');
  return digits == std::string_view::npos ? number == "0" : code.substr(digits) == number;
}

// The variables of the HEADER section, when the file begins with it, as DXF files do that have
// one.
DxfHeaderIdentity fromText(std::string_view content) {
  DxfHeaderIdentity identity;
  TextTags tags(content);
  const auto section = tags.next();
  const auto sectionName = tags.next();
  if (!section || !sectionName || section->second != "SECTION" || sectionName->second != "HEADER")
    return identity;
  std::string_view variable;
  while (const auto tag = tags.next()) {
    const auto& [code, value] = *tag;
    if (isCode(code, "0") && value == "ENDSEC")
      break;
    if (isCode(code, "9"))
      variable = value;
    else if (isCode(code, "2"))
      keep(identity, variable, value);
  }
  return identity;
}

// A binary DXF of R13 and later: two-byte group codes, strings ending with a NUL. The variable
// is its name's tag (code 9) followed by the GUID's tag (code 2), looked for before the first
// section ends.
DxfHeaderIdentity fromBinary(std::string_view content) {
  DxfHeaderIdentity identity;
  const std::size_t headerEnd = content.find(std::string_view("\0\0ENDSEC\0", 9));
  const std::string_view header = content.substr(0, headerEnd);
  for (const std::string_view name : {kFingerprintName, kRevisionName}) {
    const std::string tag =
        std::string("\x09\x00", 2) + std::string(name) + std::string("\0\x02\x00", 3);
    const std::size_t found = header.find(tag);
    if (found == std::string_view::npos)
      continue;
    const std::size_t valueStart = found + tag.size();
    const std::size_t valueEnd = header.find('\0', valueStart);
    if (valueEnd != std::string_view::npos)
      keep(identity, name, header.substr(valueStart, valueEnd - valueStart));
  }
  return identity;
}

}  // namespace

DxfHeaderIdentity dxfHeaderIdentity(std::string_view content) {
  if (content.starts_with(kBinarySentinel))
    return fromBinary(content.substr(kBinarySentinel.size()));
  return fromText(content);
}

}  // namespace bvdb_file

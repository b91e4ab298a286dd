// INI values read line by line, as the system's profile reading reads them: no lists, comments
// or escapes, so a font name comes back exactly as written.
#include <host/IniFile.h>

#include <bvad/BvUtf8.h>

#include <cwctype>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr wchar_t kBlanks[] = L" \t\r";

std::wstring_view trimmed(std::wstring_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool sameIgnoringCase(std::wstring_view left, std::wstring_view right) {
  if (left.size() != right.size())
    return false;
  for (std::size_t index = 0; index < left.size(); ++index) {
    if (std::towlower(static_cast<wint_t>(left[index])) !=
        std::towlower(static_cast<wint_t>(right[index])))
      return false;
  }
  return true;
}

// The name of a section header line "[name]", or nullopt for any other line.
std::optional<std::wstring_view> sectionName(std::wstring_view line) {
  if (line.empty() || line.front() != L'[')
    return std::nullopt;
  const std::size_t close = line.find(L']');
  if (close == std::wstring_view::npos)
    return std::nullopt;
  return trimmed(line.substr(1, close - 1));
}

// A value without its surrounding blanks and, when it has them, its surrounding quotes.
BvString valueOf(std::wstring_view text) {
  text = trimmed(text);
  if (text.size() >= 2 && (text.front() == L'"' || text.front() == L'\'') &&
      text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return BvString(text);
}

}  // namespace

BvString ReadIniString(const std::filesystem::path& path, std::wstring_view section,
                       std::wstring_view key) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {};
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return {};
  bool inSection = false;
  bool firstLine = true;
  for (std::string bytes; std::getline(file, bytes); firstLine = false) {
    if (firstLine && bytes.starts_with("\xEF\xBB\xBF"))
      bytes.erase(0, 3);
    const BvString wide = bvFromUtf8(bytes);
    const std::wstring_view line = trimmed(wide);
    if (const std::optional<std::wstring_view> name = sectionName(line)) {
      // Only the first section of that name counts.
      if (inSection)
        return {};
      inSection = sameIgnoringCase(*name, section);
      continue;
    }
    const std::size_t equals = line.find(L'=');
    if (inSection && equals != std::wstring_view::npos &&
        sameIgnoringCase(trimmed(line.substr(0, equals)), key))
      return valueOf(line.substr(equals + 1));
  }
  return {};
}

// Reading points and numbers from typed words, in the C form whatever the process locale.
#include <editor/TypedInput.h>

#include <ge/BvGeFinite.h>

#include <charconv>
#include <string>
#include <vector>

namespace bved_internal {

std::optional<double> parseNumber(const BvString& word) {
  std::string text;
  for (const wchar_t c : word) {
    if (c > 0x7F)
      return std::nullopt;
    text += static_cast<char>(c);
  }
  const char* begin = text.data();
  const char* const end = text.data() + text.size();
  if (begin != end && *begin == '+')
    ++begin;
  double value = 0.0;
  const auto [last, error] = std::from_chars(begin, end, value);
  if (begin == end || error != std::errc() || last != end || !bvIsFinite(value))
    return std::nullopt;
  return value;
}

std::optional<BvGePoint3d> parsePoint(const BvString& word, const BvGePoint3d* relativeTo) {
  BvString text = word;
  const bool relative = !text.empty() && text.front() == L'@';
  if (relative) {
    if (relativeTo == nullptr)
      return std::nullopt;
    text.erase(0, 1);
  }
  std::vector<double> coordinates;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(L',', start);
    const std::optional<double> value = parseNumber(text.substr(start, comma - start));
    if (!value)
      return std::nullopt;
    coordinates.push_back(*value);
    if (comma == BvString::npos)
      break;
    start = comma + 1;
  }
  if (coordinates.size() < 2 || coordinates.size() > 3)
    return std::nullopt;
  BvGePoint3d point(coordinates[0], coordinates[1], coordinates.size() == 3 ? coordinates[2] : 0.0);
  if (relative)
    point = BvGePoint3d(relativeTo->x + point.x, relativeTo->y + point.y, relativeTo->z + point.z);
  if (!bvIsFinite(point))
    return std::nullopt;
  return point;
}

}  // namespace bved_internal

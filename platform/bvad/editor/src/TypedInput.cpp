// Reading points and numbers from typed words, in the C form whatever the process locale.
#include <editor/TypedInput.h>

#include <bvad/BvEdView.h>

#include <ge/BvGeFinite.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace bved_internal {

namespace {

// "x,y" or "x,y,z".
std::optional<BvGePoint3d> parseCoordinates(const BvString& text) {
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
  return BvGePoint3d(coordinates[0], coordinates[1],
                     coordinates.size() == 3 ? coordinates[2] : 0.0);
}

// The cosine and sine of an angle in degrees; exact on the axes, so that "10<90" is 0,10.
std::pair<double, double> directionOf(double degrees) {
  const double quarterTurns = degrees / 90.0;
  if (quarterTurns == std::round(quarterTurns)) {
    constexpr std::pair<double, double> kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const auto quarter = static_cast<long long>(std::fmod(quarterTurns, 4.0));
    return kAxes[(quarter + 4) % 4];
  }
  const double radians = degrees * std::numbers::pi / 180.0;
  return {std::cos(radians), std::sin(radians)};
}

// "d<angle".
std::optional<BvGePoint3d> parsePolar(const BvString& text) {
  const std::size_t less = text.find(L'<');
  const std::optional<double> distance = parseNumber(text.substr(0, less));
  const std::optional<double> angle = parseNumber(text.substr(less + 1));
  if (!distance || !angle)
    return std::nullopt;
  const auto [cosine, sine] = directionOf(*angle);
  return BvGePoint3d(*distance * cosine, *distance * sine, 0.0);
}

}  // namespace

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

std::optional<BvGePoint3d> parsePoint(const BvString& word, const BvGePoint3d& lastPoint) {
  const bool relative = word.starts_with(L'@');
  const BvString text = relative ? word.substr(1) : word;
  std::optional<BvGePoint3d> point =
      text.find(L'<') != BvString::npos ? parsePolar(text) : parseCoordinates(text);
  if (!point)
    return std::nullopt;
  if (relative)
    point = BvGePoint3d(lastPoint.x + point->x, lastPoint.y + point->y, lastPoint.z + point->z);
  if (!bvIsFinite(*point))
    return std::nullopt;
  return point;
}

std::optional<BvGePoint3d> parseTypedPoint(const BvString& word) {
  const BvEdView& view = BvEdView::current();
  return parsePoint(word, view.wcsToUcs(view.lastPoint()));
}

}  // namespace bved_internal

// The text form of a point: three coordinates with four decimals, separated by commas.
#include <store/record/PointText.h>

#include "record/LeadingNumber.h"

#include <cassert>
#include <charconv>

namespace {

void appendCoordinate(std::string& text, double value) {
  // The longest fixed form of a double, DBL_MAX with four decimals, has 315 characters.
  char buffer[320];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
  assert(error == std::errc() && "a coordinate must fit its buffer");
  text.append(buffer, end);
}

}  // namespace

std::string FormatPoint(const BvGePoint3d& point) {
  std::string text;
  appendCoordinate(text, point.x);
  text += ',';
  appendCoordinate(text, point.y);
  text += ',';
  appendCoordinate(text, point.z);
  return text;
}

BvGePoint3d ParsePoint(std::string_view text) {
  using store_detail::LeadingDouble;
  BvGePoint3d point;
  const std::size_t firstComma = text.find(',');
  if (firstComma == std::string_view::npos || firstComma == 0)
    return point;
  point.x = LeadingDouble(text);
  const std::string_view rest = text.substr(firstComma + 1);
  const std::size_t secondComma = rest.find(',');
  if (secondComma == std::string_view::npos) {
    point.y = LeadingDouble(rest);
    return point;
  }
  if (secondComma == 0)
    return point;
  point.y = LeadingDouble(rest);
  point.z = LeadingDouble(rest.substr(secondComma + 1));
  return point;
}

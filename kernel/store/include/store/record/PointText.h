// The text form of a point in the data file: three coordinates separated by commas.
#pragma once

#include <bvad/BvGePoint3d.h>

#include <string>
#include <string_view>

// "x,y,z" with four decimals and "." as the decimal mark, whatever the process locale.
[[nodiscard]] std::string FormatPoint(const BvGePoint3d& point);
// "x,y,z" or "x,y"; a text without a comma after its first character gives the origin.
[[nodiscard]] BvGePoint3d ParsePoint(std::string_view text);

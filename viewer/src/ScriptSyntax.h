// The small pieces of script syntax: words, numbers and points.
#pragma once

#include <bvad/BvGePoint3d.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script {

std::string_view trim(std::string_view text);
// The first blank-separated word and the rest after it (trimmed).
std::pair<std::string_view, std::string_view> splitWord(std::string_view text);
std::vector<std::string_view> words(std::string_view text);

// The text in double quotes, for messages about a wrong value.
std::string quoted(std::string_view text);

// A finite decimal number, whatever the process locale.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);
// "X,Y" (z is 0) or "X,Y,Z".
std::optional<BvGePoint3d> parsePoint(std::string_view text);
// A line meant as a point: it starts like a number and has a comma, and no blank.
bool looksLikePoint(std::string_view text);
// A line typed as a relative point ("@dx,dy", "@d<angle"), not a directive: "@" and then what
// a number starts with.
bool looksLikeRelativeInput(std::string_view text);

// A line with a NUL character is wrong as a whole: no part of it is taken, since a path or a
// text would end at the NUL.
inline bool holdsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }
inline constexpr const char* kNulLineMessage = "the line holds a NUL character; it is ignored";

}  // namespace script

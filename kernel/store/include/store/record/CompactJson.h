// A JSON value as one line of text without blanks, and back.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

[[nodiscard]] std::string CompactJson(const Json::Value& value);
// None when text is no JSON.
[[nodiscard]] std::optional<Json::Value> ParseJson(std::string_view text);

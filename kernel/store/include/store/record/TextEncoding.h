// The data file's texts are UTF-8; the drawing's are BvString.
#pragma once

#include <bvad/BvString.h>

#include <string>
#include <string_view>

[[nodiscard]] std::string ToUtf8(const BvString& text);
// Invalid bytes become U+FFFD.
[[nodiscard]] BvString FromUtf8(std::string_view bytes);

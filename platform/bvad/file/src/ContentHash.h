// The SHA-256 of bytes, as 64 lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace bvdb_file {

[[nodiscard]] std::string sha256Hex(std::string_view bytes);

}  // namespace bvdb_file

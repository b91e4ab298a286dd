// Whether a file's bytes are a DXF drawing, told by its start whatever its name.
#pragma once

#include <string_view>

namespace bvdb_file {

// A text DXF: a UTF-8 byte order mark and blanks may come first, then the group code 0 (written
// with blanks or leading zeros as some writers do) and SECTION on the next line. A binary DXF:
// its sentinel.
[[nodiscard]] bool isDxfContent(std::string_view content);

}  // namespace bvdb_file

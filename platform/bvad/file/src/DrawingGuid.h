// The GUIDs of a drawing's identity, in the braced upper-case form a DXF header writes them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bvdb_file {

// A new random GUID (version 4), such as "{6F1C2A0E-93B4-4D7A-8E21-5C0B9F3D7A14}".
[[nodiscard]] std::string newDrawingGuid();
// The text as a GUID in that form when it is one in any letter case, with or without its
// braces; none otherwise.
[[nodiscard]] std::optional<std::string> normalizedGuid(std::string_view text);

}  // namespace bvdb_file
